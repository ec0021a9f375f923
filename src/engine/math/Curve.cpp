/*
 * Evaluates a curve through keyframes. Evaluate brings a time outside the keys back among them by
 * the wrap mode of that side, then has Between interpolate across the two neighbouring keys. The
 * search relies on keys sorted by time.
 */
#include "engine/math/Curve.h"

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

float Wrap(float time, float first, float last, WrapMode mode) {
    // Keys that span no time cannot be repeated and fall through to Clamp. With keys from 1 to 3,
    // time 3.5 becomes 1.5 in Loop and 2.5 in PingPong.
    if (last > first && mode == WrapMode::Loop) return first + Repeat(time - first, last - first);
    if (last > first && mode == WrapMode::PingPong) return first + PingPong(time - first, last - first);
    return Clamp(time, first, last);
}

float Between(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent makes a step.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    // Never zero: Evaluate picks the first key later than `time`, so `from` is not later than it.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return SmoothStep(from.value, to.value, t) + span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

}  // namespace

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // With the line's own slope at both ends the cubic in Between becomes straight: from (0, 0) to
    // (2, 4), time 0.5 gives 0.625 + 0.375 = 1.
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, 0, slope}, {toTime, toValue, slope, 0}}};
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float first = keys.front().time;
    const float last = keys.back().time;
    if (time < first || time > last) time = Wrap(time, first, last, time < first ? preWrapMode : postWrapMode);
    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
    if (next == keys.end()) return keys.back().value;
    return next == keys.begin() ? next->value : Between(next[-1], *next, time);
}

}  // namespace Engine
