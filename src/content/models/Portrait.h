#pragma once

#include "content/models/ModelBuilder.h"
#include "engine/render/Bitmap.h"

namespace Corvane::Content {

// A picture of the model alone, from the side that the board shows, as large as fits. It is painted without a graphics
// device, so the interface can have it at any moment and at any size.
Engine::Bitmap PaintPortrait(const ModelBuilder& model, int width, int height);

}  // namespace Corvane::Content
