/*
 * Derives repeatable numbers from a seed by scrambling its bits. Noise rolls one value for each
 * whole-numbered corner around a point, seeded by that corner, so neighbouring cells agree along
 * their shared edge, and Ramp eases the blend between them.
 */
#include "content/models/Noise.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Content {
namespace {

std::uint32_t Scramble(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x45D9F3B5u;
    bits = (bits ^ (bits >> 15)) * 0x9E6C63D1u;
    return bits ^ (bits >> 16);
}

}  // namespace

Dice::Dice(std::uint32_t seed, int x, int y)
    : state(Scramble(Scramble(seed * 7919u + static_cast<std::uint32_t>(x)) + static_cast<std::uint32_t>(y))) {}

float Dice::Next() {
    state += 0x9E3779B9u;
    // Keeps 20 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Scramble(state) >> 12) / static_cast<float>(1 << 20);
}

float Noise(std::uint32_t seed, float x, float y) {
    const float left = std::floor(x), bottom = std::floor(y);
    const auto corner = [&](int right, int up) {
        return Dice(seed, static_cast<int>(left) + right, static_cast<int>(bottom) + up).Next();
    };
    const float across = Ramp(0, 1, x - left);
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                     Ramp(0, 1, y - bottom));
}

float Ramp(float from, float to, float value) {
    // The two ends must differ, or this divides by zero.
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace Corvane::Content
