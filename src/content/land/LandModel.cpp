/*
 * One relief, shaped first, feeds every step; the open sea precedes the other water because that
 * piece is layered from the deepest up.
 */
#include "content/land/LandModel.h"

#include "content/land/Relief.h"

namespace Corvane::Content {

LandModel LandModel::Build(const LandMap& map) {
    const Relief relief(map);
    LandModel land;
    AddGround(land, relief);
    if (map.ownSea) AddOpenSea(land.water, relief);
    AddWater(land, relief);
    AddRanges(land.scenery, relief);
    AddScenery(land, relief);
    return land;
}

}  // namespace Corvane::Content
