/*
 * Keeps a PerRun list of the enabled box colliders and answers ray and sphere queries by testing
 * each one on the wanted layers. Every test moves the query into the box's own axes, where the box
 * is upright and centred on zero, and a ray hit is turned back into world space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

struct Colliders {
    std::vector<BoxCollider*> enabled;
};

template <class Visit> void ForEachOn(LayerMask layers, Visit visit) {
    for (BoxCollider* box : PerRun<Colliders>().enabled)
        if (layers & LayerBit(box->Object().layer)) visit(*box);
}

// A collider as it stands in the world: its middle, its turn, and half its size along its own axes.
struct PlacedBox {
    explicit PlacedBox(const BoxCollider& box)
        : middle(box.Object().TransformPoint(box.center)), rotation(box.Object().Rotation()),
          half(glm::abs(box.size * box.Object().WorldScale()) * 0.5f) {}

    // Only turns, so for a point the caller subtracts `middle` first.
    Vec3 ToLocal(Vec3 direction) const { return glm::conjugate(rotation) * direction; }

    Vec3 middle;
    Quat rotation;
    Vec3 half;
};

// The ray is inside the box while it is between all three pairs of faces.
std::optional<RaycastHit> Intersect(BoxCollider& collider, const Ray& ray, float maxDistance) {
    const PlacedBox box{collider};
    const Vec3 origin = box.ToLocal(ray.origin - box.middle);
    const Vec3 direction = box.ToLocal(ray.direction);
    float enter = -infinity;
    float leave = maxDistance;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them: it misses if it starts outside them,
        // and otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.half[axis]) return {};
            continue;
        }
        const float side = Sign(direction[axis]);
        leave = std::min(leave, (side * box.half[axis] - origin[axis]) / direction[axis]);
        // The ray is in the box from the last near face to the first far one. With half 1, origin
        // -5 and direction 1 on an axis, it enters at 4 and leaves at 6, and the normal points to
        // -1.
        if (const float near = (-side * box.half[axis] - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            normal = {};
            normal[axis] = -side;
        }
    }
    // A negative entry means that the ray starts inside the box or that the box lies behind it.
    if (enter < 0 || enter > leave) return {};
    return RaycastHit{ray.At(enter), box.rotation * normal, enter, collider};
}

}  // namespace

Bounds BoxCollider::WorldBounds() const {
    Bounds bounds;
    // The three bits of `corner` choose the side on each axis: 5 is binary 101, so +x, -y, +z. A
    // turned box needs all eight.
    for (int corner = 0; corner < 8; ++corner)
        bounds.Include(
            Object().TransformPoint(center + size * (Vec3{corner & 1, corner >> 1 & 1, corner >> 2} - 0.5f)));
    return bounds;
}

void BoxCollider::OnEnable() {
    PerRun<Colliders>().enabled.push_back(this);
}

void BoxCollider::OnDisable() {
    // The list holds bare pointers, so a collider must leave it before it is destroyed.
    std::erase(PerRun<Colliders>().enabled, this);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    ForEachOn(layers, [&](BoxCollider& box) {
        const auto hit = Intersect(box, ray, maxDistance);
        // On a tie the collider enabled first wins; RaycastAll keeps the same order through
        // upper_bound.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    });
    return nearest;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, LayerMask layers) {
    hits.clear();
    ForEachOn(layers, [&](BoxCollider& box) {
        if (const auto hit = Intersect(box, ray, maxDistance))
            hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RaycastHit::distance), *hit);
    });
}

void Physics::OverlapSphere(Vec3 center, float radius, std::vector<BoxCollider*>& found, LayerMask layers) {
    found.clear();
    ForEachOn(layers, [&](BoxCollider& collider) {
        const PlacedBox box{collider};
        const Vec3 local = box.ToLocal(center - box.middle);
        // Clamping gives the box's nearest point to the centre. A centre inside is its own nearest
        // point, at distance 0, so it always counts for a radius of 0 or more.
        if (glm::distance(local, glm::clamp(local, -box.half, box.half)) <= radius) found.push_back(&collider);
    });
}

}  // namespace Engine
