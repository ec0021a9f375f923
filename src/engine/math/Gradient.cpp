/*
 * Takes colour and opacity from separate key lists through one Blend, so the alpha inside a colour
 * key never reaches the result.
 */
#include "engine/math/Gradient.h"

namespace Engine {
namespace {

template <class Key, class Value> Value Blend(const std::vector<Key>& keys, Value Key::*value, float time, Value none) {
    if (keys.empty()) return none;
    // Alphas of 1 at time 0 and 0 at time 1 give 0.75 at 0.25.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time >= time; });
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& before = next[-1];
    return Lerp(before.*value, (*next).*value, InverseLerp(before.time, next->time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, &ColorKey::color, time, Color::White())
        .WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, time, 1.0f));
}

}  // namespace Engine
