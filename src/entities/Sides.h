#pragma once

#include "framework/Point.h"

#include <array>

namespace Corvane {

// The step to the neighbouring cell in each direction: 0 up, 1 right, 2 down, 3 left.
inline constexpr std::array<Point, 4> sideSteps = {Point(0, 1), Point(1, 0), Point(0, -1), Point(-1, 0)};

// The turn about the vertical axis from one direction to the next.
inline constexpr float degreesPerSide = 90;

}  // namespace Corvane
