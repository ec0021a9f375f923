#pragma once

#include "content/land/LandMap.h"
#include "content/models/ModelBuilder.h"

namespace Corvane::Content {

class Relief;

// A whole land in three pieces, each drawn in one call. The board's middle is the origin and its fields lie at height
// 0.
struct LandModel {
    ModelBuilder ground;   // Turf, beaches and low growth, which only take shadows.
    ModelBuilder scenery;  // Cliffs, and all that stands on the ground.
    ModelBuilder water;    // From the deepest layer up; the sea's rim fades into the sky.

    static LandModel Build(const LandMap& map);
};

void AddGround(LandModel& land, const Relief& relief);
void AddOpenSea(ModelBuilder& water, const Relief& relief);
void AddWater(LandModel& land, const Relief& relief);
void AddRanges(ModelBuilder& scenery, const Relief& relief);
void AddScenery(LandModel& land, const Relief& relief);

}  // namespace Corvane::Content
