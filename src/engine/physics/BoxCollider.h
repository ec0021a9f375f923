#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace Engine {

// A box in its object's own space that rays and spheres can find while it is enabled.
class BoxCollider : public Component {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 boxSize, Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

    Vec3 size{1};
    Vec3 center;

    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<BoxCollider> collider;
};

// A ray does not hit a box that it starts in. The queries that fill a list clear it first and reuse its room.
namespace Physics {
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity, LayerMask layers = allLayers);
// Nearest first.
void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = infinity,
                LayerMask layers = allLayers);
void OverlapSphere(Vec3 center, float radius, std::vector<BoxCollider*>& found, LayerMask layers = allLayers);
}  // namespace Physics

}  // namespace Engine
