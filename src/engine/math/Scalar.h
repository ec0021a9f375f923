#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;

// Unlike std::clamp this is defined for crossed limits: the lower one is tested first.
template <class T> constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Blends numbers, vectors and colours alike.
template <class T> constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T> constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2) - length);
}

// The shortest turn in degrees from one heading to another, from -180 to 180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline bool Approximately(float a, float b) {
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

// The conversions to int are defined for every input: NaN gives 0, and what is out of range the nearest int.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

}  // namespace Engine
