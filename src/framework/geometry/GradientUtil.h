#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"

namespace Corvane {

// Builds a gradient from colours that bring their own alpha. Add them in order of time; two at one time make a step.
class GradientUtil {
public:
    static GradientUtil Create() { return {}; }

    GradientUtil& SetColor(Engine::Color32 color, float time) {
        const Engine::Color parts = color;
        colors.push_back({parts, time});
        alphas.push_back({parts.a, time});
        return *this;
    }

    Engine::Gradient gradient() const { return {colors, alphas}; }

private:
    std::vector<Engine::Gradient::ColorKey> colors;
    std::vector<Engine::Gradient::AlphaKey> alphas;
};

}  // namespace Corvane
