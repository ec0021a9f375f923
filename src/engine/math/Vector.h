#pragma once

#include "engine/math/Scalar.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// Space is left-handed: X right, Y up, Z forward. Vectors start at zero, rotations and matrices at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 axisRight{1, 0, 0};
inline constexpr Vec3 axisUp{0, 1, 0};
inline constexpr Vec3 axisForward{0, 0, 1};

// A vector too short to have a direction gives zero.
template <class Vector> Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

template <class Vector> Vector ClampLength(const Vector& vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

template <int n> glm::vec<n, float> MoveTowards(glm::vec<n, float> from, glm::vec<n, float> to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// All angles are in degrees. Euler angles turn about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
Vec3 EulerAngles(Quat rotation);  // Each from 0 to 360.
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = axisUp);
Quat Slerp(Quat from, Quat to, float t);
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});

}  // namespace Engine
