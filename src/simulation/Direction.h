#pragma once

#include "framework/Point.h"

// The four sides of a cell are numbered clockwise: 0 up, 1 right, 2 down, 3 left.
namespace Corvane::Direction {

inline constexpr int count = 4;

constexpr int Opposite(int dir) {
    return (dir + 2) % count;
}

// The turn about the vertical axis, in degrees, from facing up to facing that side.
constexpr float Yaw(int dir) {
    return 90 * static_cast<float>(dir);
}

// The side that an offset points to. Up wins over right, and no offset at all counts as left.
constexpr int Of(Point offset) {
    if (offset.y > 0) return 0;
    if (offset.x > 0) return 1;
    return offset.y == 0 ? 3 : 2;
}

// The step to the next cell on that side.
constexpr Point Step(int dir) {
    switch (dir) {
    case 0: return {0, 1};
    case 1: return {1, 0};
    case 2: return {0, -1};
    default: return {-1, 0};
    }
}

}  // namespace Corvane::Direction
