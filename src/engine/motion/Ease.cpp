#include "engine/motion/Ease.h"

#include "engine/math/Scalar.h"

#include <array>

namespace Engine {
namespace {

constexpr float overshoot = 1.70158f;

// The "in" form of each family, in the order of Ease. The other two forms are mirror images of it.
constexpr std::array<float (*)(float), 4> families{
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * ((overshoot + 1) * t - overshoot); },
};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const auto in = families[(std::size_t(ease) - 1) / 3];
    switch ((int(ease) - 1) % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
