#pragma once

#include "content/models/ModelBuilder.h"
#include "content/models/Noise.h"

// Things that grow or lie about. No two come out alike, and each costs a few dozen triangles at most, because a
// land holds hundreds of them.
namespace Corvane::Content {

struct PeakPaints {
    Color foot;
    Color rock;
    float snowLine;  // Height above the foot from which snow lies.
};

void AddConifer(ModelBuilder& model, Dice& dice, Vec3 foot, float height, Color needles, bool snowy = false);
void AddLeafTree(ModelBuilder& model, Dice& dice, Vec3 foot, float height, Color leaves);
// A lump half sunk into the ground: a boulder, a bush or an ice floe, by its colours and proportions.
void AddLump(ModelBuilder& model, Dice& dice, Vec3 foot, float radius, float height, Color sides, Color top);
void AddPeak(ModelBuilder& model, Dice& dice, Vec3 foot, float radius, float height, const PeakPaints& paints);

}  // namespace Corvane::Content
