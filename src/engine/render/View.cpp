/*
 * Converts points between world and viewport, builds the matrix for drawing, and tests boxes
 * against the space it shows. HalfSizeAt gives half the picture's extent at a distance; the
 * projection, the conversions and the pixel density all build on it, so they agree with each
 * other.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

// At 90 degrees, half the height at distance 10 is 10; an orthographic view ignores the distance.
Vec2 View::HalfSizeAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * degToRad / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 View::ViewProjection() const {
    const Vec2 half = HalfSizeAt(nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return projection * glm::mat4_cast(glm::inverse(rotation)) * Compose(-position);
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::inverse(rotation) * (point - position);
    const Vec2 half = HalfSizeAt(local.z);
    // In perspective, a point level with the camera leaves nothing to divide by, so it is put at
    // the centre.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2{local} / half * 0.5f + 0.5f, local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    return position + rotation * Vec3{(Vec2{point} * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z};
}

Ray View::ViewportRay(Vec2 point) const {
    const Vec3 direction = orthographic ? axisForward : glm::normalize(Vec3{(point * 2.0f - 1.0f) * HalfSizeAt(1), 1});
    return {ViewportToWorld({point, nearClip}), rotation * direction};
}

float View::PixelsPerUnitAt(Vec3 point) const {
    // Points nearer than the near plane, or behind the camera, count as lying on it. With 1080
    // pixels and an orthographic size of 5, the result is 108.
    return float(pixelHeight) / 2 / HalfSizeAt(std::max(glm::dot(point - position, Forward()), nearClip)).y;
}

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is inside while each clip coordinate lies between -w and w, so adding an axis row to
    // the w row, or subtracting it, gives a plane facing inward.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    // Written so that a box with NaN in it is outside.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Picks the box corner farthest along the plane's normal; if even that one is behind, the
        // whole box is.
        return plane.x * (plane.x > 0 ? box.max.x : box.min.x) + plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                   plane.z * (plane.z > 0 ? box.max.z : box.min.z) + plane.w >=
               0;
    });
}

Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    if (box.IsEmpty()) return box;
    const Vec3 center{matrix * Vec4{box.Center(), 1}};
    const Vec3 half = box.Size() * 0.5f;
    // Absolute values keep the axes from cancelling out: a unit square turned by 45 degrees
    // reaches about 0.707 each way.
    const Vec3 reach =
        glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
    return {center - reach, center + reach};
}

}  // namespace Engine
