#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "messages/Forward.h"

#include <span>

namespace Corvane::InputSystem {

// Finds the colliders under a pointer, as the camera on its object sees them.
class WorldRaycaster : public Raycaster {
public:
    static constexpr LayerMask kNoEventMaskSet = allLayers;

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    // Writes the nearest hits, up to the limit, and returns how many.
    int Raycast(const PointerEventData& data, std::span<RaycastResult> results);

    int RaycastLimit() const { return raycastLimit; }
    void SetRaycastLimit(int limit);
    // The nearest hit of the last limited cast that hit anything.
    const RaycastHit& CurrentRaycastHit() const { return currentRaycastHit; }

    Camera* EventCamera() override;
    int Depth();
    LayerMask FinalEventMask();

    LayerMask eventMask = kNoEventMaskSet;

private:
    void Cast(Vec2 screenPoint);
    RaycastResult ResultOf(const RaycastHit& hit, Vec2 screenPoint, std::size_t index);

    Ref<Camera> eventCamera;
    int raycastLimit = 0;
    std::vector<RaycastHit> rayHits;
    RaycastHit currentRaycastHit;
};

}  // namespace Corvane::InputSystem
