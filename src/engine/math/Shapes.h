#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = axisForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = axisUp;
    Vec3 point;

    // How far along the ray the plane lies: negative behind its origin, none when they are parallel.
    std::optional<float> Intersect(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, normal);
        if (std::abs(approach) < 1e-8f) return {};
        return glm::dot(point - ray.origin, normal) / approach;
    }
};

// A rectangle between two corners; on the screen `min` is the lower left one.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// A box along the axes. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace Engine
