#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

// Colour and opacity along 0..1, each with keys of its own in order of time. Without keys it is opaque white.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Color Evaluate(float time) const;
};

}  // namespace Engine
