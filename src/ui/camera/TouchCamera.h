#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/render/Forward.h"
#include "engine/scene/Event.h"
#include "level/events/ICameraFocus.h"
#include "messages/InputMessages.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

#include <vector>

namespace Corvane {

class CameraBounds;

// Moves and zooms the game camera. One finger drags the board, two pinch, a flick glides on, and a double tap flies to
// its cell. Panning moves the camera's anchor inside the rig; zooming changes the field of view.
class TouchCamera : public Component, public ICameraFocus {
public:
    static constexpr std::size_t momentumSamplesCount = 5;
    static constexpr float zoomBackSpringFactor = 20;
    static constexpr float autoScrollVelocityMax = 60;
    // How far zoomed in a level opens.
    static constexpr float openingZoomFactor = 0.2f;
    static constexpr Plane RefPlane{};

    Camera& Cam() const { return *cam; }
    // The field of view, or the size of an orthographic camera.
    float CamZoom() const;
    void SetCamZoom(float zoom);
    // A zoom factor runs from 0, zoomed out, to 1, zoomed in.
    float ZoomToFactor() const;
    float FactorToZoom(float factor) const;

    bool IsDragging() const { return isDragging; }
    bool IsPinching() const { return isPinching; }
    // Keeps the board still until the finger is lifted.
    void LockPaning() { isLocked = true; }

    void SetPos(Vec3 position);
    Vec3 GetIntersectionPoint(const Ray& ray) const;
    Vec3 GetClampToBoundaries(Vec3 position) const;
    Vec3 FocusPosition() const override { return focusPoint->Position(); }

    float camZoomMin = 4;
    float camZoomMax = 12;
    float camOverzoomMargin = 1;
    float camFollowFactor = 5;
    float camZoomSpeed = 3;  // The seconds that an animated zoom takes.
    float autoScrollDamp = 300;
    float boundsZoomScale = 0.7f;
    Vec3 focusPointOffset{-1, 0, 1};
    bool LockedFromUserInput = false;

    Ref<SceneObject> anchor;  // Unless set, the camera's parent.
    Ref<SceneObject> focusPoint;
    Ref<SceneObject> audioListener;
    Ref<CameraBounds> bounds;
    Event<const RaycastHit&> OnPickItem;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void ListenToGestures();
    void OnDragStart();
    void OnDragUpdate(Vec2 start, Vec2 current);
    void OnDragStop();
    void OnPinchStart(Vec2 center);
    void OnPinchUpdate(Vec2 center, float distance, float startDistance);
    void OnPinchStop();
    void OnTap(Vec2 position);

    void OnSetupComplete(const NSetupComplete& msg) { modules = msg.modules; }
    void OnLevelLoading(const NLevelLoading& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelBeforeUnloading(const NLevelBeforeUnloading&) { active = false; }
    void OnDoubleClick(const NPointerDoubleClick& msg);
    void OnZoomToCoord(const CZoomToCoord& msg);

    void AnimateZoom();
    void Move(float dt);
    void SpringBack(float dt);
    void StartZoom(float to);
    void FlyTo(Vec3 position, CameraZoomLevel level);
    Vec3 OffsetFor(const IGameEntityBehaviour* entity) const;
    Vec3 GroundPoint(Vec2 screenPoint) const;
    const Grid* LevelGrid() const;

    Camera* cam = nullptr;
    ModuleRefs* modules = nullptr;
    bool active = false;
    bool isDragging = false;
    bool isPinching = false;
    bool isLocked = false;
    bool updateFocusPoint = false;
    Vec3 targetPositionClamped;
    Ref<IGameEntityBehaviour> focusEntity;

    float zoomLevelStart = 0;
    float zoomLevelEnd = 0;
    std::optional<float> zoomLevelTime;  // When the running zoom began.
    CameraZoomLevel curZoomLevel = CameraZoomLevel::NONE;

    Vec3 dragStartCamPos;
    std::vector<Vec3> DragCameraMoveVector;
    Vec3 cameraScrollVelocity;
    double timeRealDragStop = 0;

    Vec2 pinchCenterStart;
    float pinchStartCamZoomSize = 0;
    Vec3 pinchStartCamPos;
    Vec3 pinchStartIntersectionCenter;
    Vec3 pinchFocusUpdatePos;
};

}  // namespace Corvane
