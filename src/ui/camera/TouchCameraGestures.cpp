// What the touch camera makes of the player's fingers.
#include "ui/camera/TouchCamera.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "ui/input/TouchGestureDetector.h"

#include <numeric>

namespace Corvane {

// The detector must sit on the same object as this component.
void TouchCamera::ListenToGestures() {
    auto& gestures = *GetComponent<InputSystem::TouchGestureDetector>();
    gestures.OnInputClick.Add(this, [this](Vec2 position, bool) { OnTap(position); });
    // A touch catches a gliding board at once, even if no drag follows.
    gestures.OnFingerDown.Add(this, [this](Vec2) { cameraScrollVelocity = {}; });
    gestures.OnFingerUp.Add(this, [this] { isLocked = false; });
    gestures.OnDragStart.Add(this, [this](Vec2) { OnDragStart(); });
    gestures.OnDragUpdate.Add(this, [this](Vec2 start, Vec2 now, Vec2 offset) { OnDragUpdate(start, now + offset); });
    gestures.OnDragStop.Add(this, [this](Vec2, Vec2) { OnDragStop(); });
    gestures.OnPinchStart.Add(this, [this](Vec2 center, float) { OnPinchStart(center); });
    gestures.OnPinchUpdate.Add(this,
                               [this](Vec2 center, float now, float start) { OnPinchUpdate(center, now, start); });
    gestures.OnPinchStop.Add(this, [this] { OnPinchStop(); });
}

void TouchCamera::OnDragStart() {
    if (LockedFromUserInput || isLocked) return;
    cameraScrollVelocity = {};
    dragStartCamPos = anchor->LocalPosition();
    isDragging = true;
    // Samples from before the drag must not count towards its flick.
    DragCameraMoveVector.clear();
}

void TouchCamera::OnDragUpdate(Vec2 start, Vec2 current) {
    if (LockedFromUserInput) return DragCameraMoveVector.clear();
    // After a drag, a double tap on the same entity closes in again instead of flying out.
    focusEntity = nullptr;
    if (isLocked) return;
    if (curZoomLevel == CameraZoomLevel::DETAIL) updateFocusPoint = true;
    // Measured from the start of the drag each time, so errors do not add up. A finger 2 units to
    // the right on the ground puts the target 2 to the left of the starting position.
    targetPositionClamped = GetClampToBoundaries(dragStartCamPos - (GroundPoint(current) - GroundPoint(start)));
}

void TouchCamera::OnDragStop() {
    updateFocusPoint = false;
    if (!isLocked) {
        const Vec3 sum = std::accumulate(DragCameraMoveVector.begin(), DragCameraMoveVector.end(), Vec3{});
        // At least 1, so that a drag without samples ends with no speed instead of a division by
        // zero.
        const float samples = std::max(static_cast<float>(DragCameraMoveVector.size()), 1.0f);
        cameraScrollVelocity = ClampLength(sum / samples, autoScrollVelocityMax);
    }
    // OnFixedUpdate counts the growing grip of its brake from here.
    timeRealDragStop = Time::RealTime();
    isDragging = false;
    DragCameraMoveVector.clear();
}

void TouchCamera::OnPinchStart(Vec2 center) {
    if (LockedFromUserInput) return;
    pinchCenterStart = center;
    pinchStartCamZoomSize = CamZoom();
    pinchStartCamPos = anchor->LocalPosition();
    pinchStartIntersectionCenter = GroundPoint(center);
    pinchFocusUpdatePos = {};
    isPinching = true;
}

void TouchCamera::OnPinchUpdate(Vec2 center, float distance, float startDistance) {
    // A pinch that began under the lock has no starting point to measure from.
    if (LockedFromUserInput || !isPinching) return OnPinchStop();
    constexpr float leastDistance = 0.0001f;
    const float oldZoom = CamZoom();
    // Fingers twice as far apart halve the zoom, from 12 to 6. The margin lets it pass the limits
    // a little, and SpringBack returns it after the pinch.
    const float newZoom = Clamp(pinchStartCamZoomSize * startDistance / std::max(distance, leastDistance),
                                camZoomMin - camOverzoomMargin, camZoomMax + camOverzoomMargin);
    SetCamZoom(newZoom);
    // Start and end are now equal, which overrides a running flight and gives SpringBack the value
    // to measure from.
    StartZoom(newZoom);

    // The board follows the fingers, and zooming pulls the view towards the point between them.
    const Vec3 move = GroundPoint(center) - GroundPoint(pinchCenterStart);
    const Vec3 offCenter = pinchStartIntersectionCenter - GroundPoint(Screen::Size() / 2.0f);
    // Zooming from 8 to 6 adds -1/3 of the distance, which is subtracted below and so moves the
    // target a third of the way towards the fingers.
    pinchFocusUpdatePos += offCenter * ((newZoom - oldZoom) / newZoom);
    targetPositionClamped = GetClampToBoundaries(pinchStartCamPos - move - pinchFocusUpdatePos);
}

void TouchCamera::OnPinchStop() {
    isPinching = false;
    // Leaves no pinch movement behind for a flick.
    DragCameraMoveVector.clear();
}

void TouchCamera::OnTap(Vec2 position) {
    // Without a listener, the raycast would be wasted.
    if (LockedFromUserInput || OnPickItem.Count() == 0) return;
    if (const auto hit = Physics::Raycast(cam->ScreenPointToRay(position))) OnPickItem(*hit);
}

}  // namespace Corvane
