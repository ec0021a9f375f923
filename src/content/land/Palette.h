#pragma once

#include "content/land/LandMap.h"
#include "content/models/Paints.h"

#include <array>

namespace Corvane::Content {

// The colours and habits of one of the four worlds.
struct Palette {
    Color ground;
    Color wild;   // Ground away from the fields.
    Color patch;  // Blotches on hills: dry grass, fallen leaves, heather, drifts.
    Color cliff;
    Color rock;
    Color beach;
    Color shallows;
    Color sea;
    Color river;
    Color needles;
    std::array<Color, 3> leaves;
    std::array<Color, 3> shrubs;
    std::array<Color, 3> flowers;
    std::array<Color, 3> crops;
    float seaLevel;      // Below the field.
    float beachWidth;    // At its widest, in cells.
    float coniferShare;  // Of all trees.
    float snowLine;
    bool frozen = false;
    std::array<Terrain, 5> wilderness;  // Beyond the map, from the lowest ground to the highest.
};

const Palette& PaletteOf(Climate world);

}  // namespace Corvane::Content
