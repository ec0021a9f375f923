#pragma once

namespace Pellor {

// Small sums.
struct M {
    // The angle of one, two or three quarter turns; 0 for any other count.
    static constexpr int GetDegrees(int rotation) { return rotation >= 1 && rotation <= 3 ? 90 * rotation : 0; }
    static constexpr int Sign(float value) { return (value > 0) - (value < 0); }
    static constexpr int Abs(int n) { return n < 0 ? -n : n; }
    // From one range onto another, without clamping.
    static constexpr float Map(float val, float mina, float maxa, float minb, float maxb) {
        return (val - mina) / (maxa - mina) * (maxb - minb) + minb;
    }
};

}  // namespace Pellor
