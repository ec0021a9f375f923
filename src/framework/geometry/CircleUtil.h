#pragma once

#include "engine/math/Vector.h"

namespace Corvane::Utils {

class CircleUtil {
public:
    // A point in the X-Y plane, as on a clock face: 0 degrees is straight up and 90 is to the right.
    static Engine::Vec3 GetCoord(float angle, float offset, float distance) {
        const float radians = (angle + offset) * Engine::degToRad;
        return {std::sin(radians) * distance, std::cos(radians) * distance, 0};
    }
};

}  // namespace Corvane::Utils
