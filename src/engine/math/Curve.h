#pragma once

#include <vector>

namespace Engine {

// What a curve does outside its keys. All but Loop and PingPong hold the nearest key's value.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    int tangentMode = 0;  // Only stored: it tells an authoring tool how the tangents were made.
};

// A smooth line through keys in order of time. Without keys it is 0.
struct Curve {
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    float Evaluate(float time) const;
};

}  // namespace Engine
