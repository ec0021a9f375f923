#pragma once

#include <cmath>

namespace Corvane::Utils {

class MathUtils {
public:
    // A number with a fraction counts as odd.
    static bool IsOdd(float num) { return std::fmod(num, 2.0f) != 0; }
};

}  // namespace Corvane::Utils
