/*
 * Follows the camera's zoom and position messages once NSetupComplete has supplied the scene
 * objects. A zoom message updates the stored factor and level, announces a changed level, then
 * refreshes the focused house and moves the audio listener; a move only refreshes the focus.
 * Listeners hear of a level or a focus only when it differs from the last.
 */
#include "presentation/camera/ZoomManager.h"

#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/D.h"
#include "messages/ModuleRefs.h"
#include "ui/camera/TouchCamera.h"

namespace Corvane {
namespace {

// Must stay in ascending order, because GetZoomLevel keeps the last entry that the factor reaches.
constexpr std::pair<CameraZoomLevel, float> zoomLevelValues[] = {
    {CameraZoomLevel::OVERVIEW, 0.0f}, {CameraZoomLevel::NORMAL, 0.4f}, {CameraZoomLevel::DETAIL, 0.8f}};
// Lets a factor just short of a threshold count: 0.3995 is already NORMAL.
constexpr float levelTolerance = 0.001f;

constexpr float focusSphereRadius = 0.55f;
// The house in focus has a head start, so that the focus does not flicker between two neighbours.
constexpr float focusedDistanceSubtraction = 0.2f;

}  // namespace

ZoomManager::ZoomManager() {
    Messenger::AddListener(this, &ZoomManager::OnSetupComplete);
}

CameraZoomLevel ZoomManager::GetZoomLevel(float factor) const {
    CameraZoomLevel reached = CameraZoomLevel::OVERVIEW;
    for (const auto& [level, from] : zoomLevelValues)
        if (from <= factor + levelTolerance) reached = level;
    return reached;
}

float ZoomManager::GetZoomValue(CameraZoomLevel level) const {
    if (level == CameraZoomLevel::NONE) return zoom;
    for (const auto& [known, factor] : zoomLevelValues)
        if (known == level) return factor;
    return 0;
}

void ZoomManager::OnSetupComplete(const NSetupComplete& msg) {
    const TouchCamera& touchCamera = *msg.modules->touchCamera;
    audioListener = touchCamera.audioListener ? touchCamera.audioListener->Parent() : nullptr;
    camera = touchCamera.Object();
    anchor = camera->Parent();
    focusPoint = touchCamera.focusPoint;
    if (!anchor) D::Err("Missing anchor transform");
    if (!audioListener) D::Err("Missing audiolistener");

    Messenger::AddListener(this, &ZoomManager::OnCameraZoomed);
    Messenger::AddListener(this, &ZoomManager::OnCameraMoved);
    // Announces the starting level, so that listeners needn't wait for the first zoom.
    Messenger::Dispatch(NZoomLevelChange{zoomLevel});
}

void ZoomManager::OnCameraZoomed(const NCameraZoomChange& msg) {
    zoom = msg.cameraZoom;
    if (std::exchange(zoomLevel, msg.cameraZoomLevel) != msg.cameraZoomLevel)
        Messenger::Dispatch(NZoomLevelChange{zoomLevel});
    UpdateFocus();
    // At zoom 0 the listener sits at the camera, at 1 on the anchor.
    if (audioListener && anchor) audioListener->SetPosition(Lerp(camera->Position(), anchor->Position(), zoom));
}

void ZoomManager::UpdateFocus() {
    BoxCollider* house = zoomLevel == CameraZoomLevel::DETAIL ? NearestHouse() : nullptr;
    if (house == focusedCollider) return;
    focusedCollider = house;
    Messenger::Dispatch(NFocusedEntityChanged{house ? house->GetComponent<IGameEntityBehaviour>() : nullptr});
}

// Returns null when no consumer's collider touches the sphere, which clears the focus.
BoxCollider* ZoomManager::NearestHouse() {
    const Vec3 focus = focusPoint->Position();
    Physics::OverlapSphere(focus, focusSphereRadius, nearby, LayerBit(static_cast<int>(LayerName::ENTITIES)));
    BoxCollider* nearest = nullptr;
    float least = infinity;
    for (BoxCollider* collider : nearby) {
        const auto* entity = collider->GetComponent<IGameEntityBehaviour>();
        if (!entity || entity->Data().BaseType() != EntityType::CONSUMER) continue;
        // A focused house 0.5 away counts as 0.3, so a neighbour takes over only when it is nearer
        // than 0.3.
        const float headStart = collider == focusedCollider ? focusedDistanceSubtraction : 0;
        const float distance = glm::distance(focus, collider->WorldBounds().Center()) - headStart;
        if (distance < least) {
            least = distance;
            nearest = collider;
        }
    }
    return nearest;
}

}  // namespace Corvane
