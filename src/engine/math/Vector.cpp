/*
 * Builds rotations from degrees and takes them apart again. EulerAngles undoes Euler by reading
 * the angles off the rotated axes, and Compose lays those axes out, scaled, as the columns of a
 * matrix.
 */
#include "engine/math/Vector.h"

namespace Engine {

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * degToRad, Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axisUp) * AngleAxis(degrees.x, axisRight) * AngleAxis(degrees.z, axisForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The cosine of the pitch. Being never negative, it keeps the pitch within -90 to 90 before
    // wrapping.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, yaw and roll are one and the same turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    // Rounding can leave an angle just below zero, which must not turn into nearly 360. A true -90
    // becomes 270.
    const auto wrapped = [](float angle) {
        return angle < -1e-6f ? angle * radToDeg + 360 : std::abs(angle) * radToDeg;
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // `forward` runs along `up`, so another helper axis is needed: for straight up it is (0, 0,
    // -1), which gives (1, 0, 0) as right.
    if (right == Vec3{}) right = Normalized(glm::cross(Vec3{forward.z, forward.x, -forward.y}, forward));
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace Engine
