#pragma once

#include "content/land/LandMap.h"

namespace Corvane::Content {

// The map in the middle of the country around it. Land that touches the map's edge runs on as wilderness to a
// ragged coast, further behind the board than in front of it; rivers get a spring or a mouth, and bridges where
// a field crosses them; skerries dot the open sea.
Raster<Terrain> WithSurroundings(const LandMap& map);

}  // namespace Corvane::Content
