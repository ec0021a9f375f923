/*
 * Casts a ray from the camera through the pointer and turns the colliders it meets into results.
 * Both Raycast versions refill the shared rayHits through Cast. The list version appends every
 * hit, while the span version stops at the limit and also stores the front hit, which InputModes
 * passes on.
 */
#include "ui/input/WorldRaycaster.h"

#include "engine/render/Camera.h"

namespace Corvane::InputSystem {

void WorldRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Cast(data.position);
    // The index is the list's size before the push, so numbering continues after earlier results:
    // with three present, the first hit gets 3.
    for (const RaycastHit& hit : rayHits) results.push_back(ResultOf(hit, data.position, results.size()));
}

int WorldRaycaster::Raycast(const PointerEventData& data, std::span<RaycastResult> results) {
    Cast(data.position);
    // A limit of 0, the initial value, writes nothing and leaves currentRaycastHit as it was.
    const std::size_t count = std::min({rayHits.size(), results.size(), std::size_t(raycastLimit)});
    if (count > 0) currentRaycastHit = rayHits.front();
    for (std::size_t i = 0; i < count; ++i) results[i] = ResultOf(rayHits[i], data.position, i);
    return int(count);
}

void WorldRaycaster::SetRaycastLimit(int limit) {
    // A negative limit would become a huge number in the cast to size_t.
    raycastLimit = std::max(limit, 0);
    rayHits.reserve(raycastLimit);
}

Camera* WorldRaycaster::EventCamera() {
    if (!eventCamera) eventCamera = GetComponent<Camera>();
    return eventCamera;
}

int WorldRaycaster::Depth() {
    constexpr int depthWithoutCamera = 0xFFFFFF;
    return EventCamera() ? TruncateToInt(eventCamera->depth) : depthWithoutCamera;
}

LayerMask WorldRaycaster::FinalEventMask() {
    return EventCamera() ? eventCamera->cullingMask & eventMask : allLayers;
}

void WorldRaycaster::Cast(Vec2 screenPoint) {
    rayHits.clear();
    // EventCamera also fills the eventCamera field that the next lines read. Without a camera
    // rayHits stays empty.
    if (!EventCamera()) return;
    const float length = eventCamera->farClipPlane - eventCamera->nearClipPlane;
    Physics::RaycastAll(eventCamera->ScreenPointToRay(screenPoint), rayHits, length, FinalEventMask());
}

RaycastResult WorldRaycaster::ResultOf(const RaycastHit& hit, Vec2 screenPoint, std::size_t index) {
    return {.object = hit.collider->Object(),
            .module = this,
            .camera = eventCamera,
            .distance = hit.distance,
            .worldPosition = hit.point,
            .worldNormal = hit.normal,
            .screenPosition = screenPoint,
            .index = int(index)};
}

}  // namespace Corvane::InputSystem
