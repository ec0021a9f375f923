#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"

namespace Corvane {

// How the weather colours the board. The light follows the sun and the sky follows the temperature, each from 0 to 1.
struct WeatherVisualData {
    Engine::Gradient sunColor;
    Engine::Curve sunIntensity;
    Engine::Gradient topColor;
    Engine::Gradient bottomColor;
};

}  // namespace Corvane
