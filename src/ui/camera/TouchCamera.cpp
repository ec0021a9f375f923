/*
 * Moves the camera towards targets that gestures and messages set. These leave a clamped position,
 * a scroll velocity or the end of a zoom, and OnUpdate works them off frame by frame while a level
 * is loaded. OnFixedUpdate brakes the scroll velocity once a drag has ended. Positions are local
 * to the anchor's parent, so world positions have the parent's subtracted first. The modules must
 * have arrived through OnSetupComplete before updates run, as the zoom level is looked up there.
 */
#include "ui/camera/TouchCamera.h"

#include "engine/canvas/PointerEventData.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/D.h"
#include "framework/Messenger.h"
#include "level/LevelManager.h"
#include "messages/ModuleRefs.h"
#include "presentation/camera/CameraBounds.h"
#include "presentation/camera/ZoomManager.h"
#include "simulation/Grid.h"

namespace Corvane {

void TouchCamera::OnCreate() {
    cam = Object().GetComponentInChildren<Camera>();
    if (!anchor) anchor = Object().Parent();
    // One more than is kept, since Move adds a sample before it drops the oldest.
    DragCameraMoveVector.reserve(momentumSamplesCount + 1);
    // Leaves the zoom as it is, but announces it if the camera is not orthographic.
    SetCamZoom(CamZoom());
}

void TouchCamera::OnStart() {
    ListenToGestures();
    Messenger::AddListener(this, &TouchCamera::OnDoubleClick);
    Messenger::AddListener(this, &TouchCamera::OnLevelLoading);
    Messenger::AddListener(this, &TouchCamera::OnLevelLoaded);
    Messenger::AddListener(this, &TouchCamera::OnSetupComplete);
    Messenger::AddListener(this, &TouchCamera::OnZoomToCoord);
    Messenger::AddListener(this, &TouchCamera::OnLevelBeforeUnloading);
}

float TouchCamera::CamZoom() const {
    return cam->orthographic ? cam->orthographicSize : cam->fieldOfView;
}

void TouchCamera::SetCamZoom(float zoom) {
    (cam->orthographic ? cam->orthographicSize : cam->fieldOfView) = zoom;
    if (!cam->orthographic) Messenger::Dispatch(NCameraZoomChange{ZoomToFactor(), curZoomLevel});
}

// The smaller the field of view, the closer the camera: with limits of 4 and 12, a zoom of 4 gives
// 1, 8 gives 0.5 and 12 gives 0.
float TouchCamera::ZoomToFactor() const {
    return 1 - InverseLerp(camZoomMin, camZoomMax, CamZoom());
}

// The reverse of ZoomToFactor: the opening factor 0.2 gives 4 + 0.8 * 8 = 10.4.
float TouchCamera::FactorToZoom(float factor) const {
    return camZoomMin + (1 - Clamp01(factor)) * (camZoomMax - camZoomMin);
}

void TouchCamera::SetPos(Vec3 position) {
    // The clamp's round trip through an angle must not keep a resting camera trembling.
    constexpr float samePlace = 1e-5f;
    if (glm::distance(position, anchor->LocalPosition()) < samePlace) return;
    anchor->SetLocalPosition(position);
    Messenger::Dispatch(NCameraPositionChange{position});
}

Vec3 TouchCamera::GetIntersectionPoint(const Ray& ray) const {
    // A ray that misses the plane counts as distance 0, so the error is logged and the ray's
    // origin returned.
    const float distance = RefPlane.Intersect(ray).value_or(0);
    if (distance <= 0)
        D::Err("Failed to compute intersection between camera ray and reference plane. Make sure the camera Axes "
               "are set up correctly.");
    return ray.At(distance);
}

Vec3 TouchCamera::GroundPoint(Vec2 screenPoint) const {
    return GetIntersectionPoint(cam->ScreenPointToRay(screenPoint));
}

Vec3 TouchCamera::GetClampToBoundaries(Vec3 position) const {
    // Zoomed out, the camera sees more and may stray less. A radius of 20 allows 14 at factor 0,
    // 17 at 0.5 and 20 at 1.
    const float limit = bounds->radius * Lerp(boundsZoomScale, 1.0f, ZoomToFactor());
    const Vec2 within = ClampLength(Vec2{position.x, position.z}, std::max(limit, 0.0f));
    return {within.x, position.y, within.y};
}

void TouchCamera::OnUpdate() {
    if (!active) return;
    // Comes before Move, whose bounds depend on the zoom.
    AnimateZoom();
    if (updateFocusPoint) focusPoint->SetPosition(anchor->Position() - focusPointOffset);
    Move(Time::Delta());
    // Under the fingers, the spring would work against the pinch that overzooms.
    if (!isDragging && !isPinching) SpringBack(Time::Delta());
}

void TouchCamera::AnimateZoom() {
    constexpr float closeEnough = 0.001f;
    if (!zoomLevelTime) return;
    if (std::abs(CamZoom() - zoomLevelEnd) <= closeEnough) {
        zoomLevelTime.reset();
        SetCamZoom(zoomLevelEnd);
    } else {
        // Interpolates from the zoom at the start, not the present one, so the speed is even: from
        // 12 to 6 in 3 s, it stands at 10 after one.
        SetCamZoom(Lerp(zoomLevelStart, zoomLevelEnd, (Time::Now() - *zoomLevelTime) / camZoomSpeed));
    }
    curZoomLevel = modules->zoomManager->GetZoomLevel(ZoomToFactor());
}

void TouchCamera::Move(float dt) {
    const Vec3 old = anchor->LocalPosition();
    SetPos(Lerp(old, targetPositionClamped, dt * camFollowFactor));
    // Samples point against the movement, which is why the glide below is subtracted. They are
    // taken before the glide, so it does not feed itself. With no time passed there is no speed to
    // measure.
    if (dt > 0) DragCameraMoveVector.push_back((old - anchor->LocalPosition()) / dt);
    if (DragCameraMoveVector.size() > momentumSamplesCount) DragCameraMoveVector.erase(DragCameraMoveVector.begin());

    const Vec3 glide = Vec3{cameraScrollVelocity.x, 0, cameraScrollVelocity.z} * dt;
    SetPos(GetClampToBoundaries(anchor->LocalPosition() - glide));
}

void TouchCamera::SpringBack(float dt) {
    const float excess = zoomLevelEnd - Clamp(zoomLevelEnd, camZoomMin, camZoomMax);
    // The last step goes all the way, as a share of what is left would be lost to rounding for ever.
    constexpr float lastStep = 1e-3f;
    if (excess == 0) return;
    // Moves the end of the zoom, and AnimateZoom brings the camera after it. With a limit of 12,
    // an end of 12.5 and dt 0.02, 0.4 of the excess goes and 12.3 is left.
    StartZoom(zoomLevelEnd - excess * (std::abs(excess) < lastStep ? 1 : Clamp01(dt * zoomBackSpringFactor)));
}

void TouchCamera::OnFixedUpdate() {
    if (cameraScrollVelocity == Vec3{}) return;
    // The brake takes half a second to bite.
    const float grip = Clamp01(2 * static_cast<float>(Time::RealTime() - timeRealDragStop));
    // The grip grows from 0 to 1 over that half second, so t seconds take about 300 * t * t off
    // the speed. The fastest flick, 60, rests after some 0.45 s.
    cameraScrollVelocity = MoveTowards(cameraScrollVelocity, Vec3{}, grip * autoScrollDamp * Time::fixedDelta);
}

void TouchCamera::StartZoom(float to) {
    zoomLevelStart = CamZoom();
    zoomLevelEnd = to;
    zoomLevelTime = Time::Now();
}

void TouchCamera::FlyTo(Vec3 position, CameraZoomLevel level) {
    targetPositionClamped = GetClampToBoundaries(position);
    StartZoom(FactorToZoom(modules->zoomManager->GetZoomValue(level)));
}

// Houses and towers come to rest below the middle of the screen, which leaves room for their windows.
Vec3 TouchCamera::OffsetFor(const IGameEntityBehaviour* entity) const {
    if (!entity) return {};
    const EntityType kind = entity->Data().BaseType();
    return kind == EntityType::CONSUMER || kind == EntityType::CABLE ? focusPointOffset : Vec3{};
}

// Null before setup or without a level, in which case the callers ignore the request.
const Grid* TouchCamera::LevelGrid() const {
    return modules && modules->level ? modules->level->GetGrid() : nullptr;
}

void TouchCamera::OnDoubleClick(const NPointerDoubleClick& msg) {
    const Grid* grid = LevelGrid();
    if (!grid || !msg.pointerData) return;
    const Vec3 hit = msg.pointerData->currentHit.worldPosition;
    const Vec3 cell = grid->SnapWorldSpaceToGrid(hit.x, hit.z);
    focusPoint->SetPosition(cell);

    Vec3 target = cell - anchor->Parent()->Position();
    // Relies on the enum listing DETAIL after the levels further out.
    bool closeIn = curZoomLevel < CameraZoomLevel::DETAIL;
    if (msg.entity) {
        // A second double tap on the focused entity flies back out and forgets it, so a third
        // closes in again.
        closeIn = msg.entity != focusEntity;
        focusEntity = closeIn ? msg.entity : nullptr;
        target += OffsetFor(focusEntity);
    }
    FlyTo(target, closeIn ? CameraZoomLevel::DETAIL : CameraZoomLevel::OVERVIEW);
}

void TouchCamera::OnZoomToCoord(const CZoomToCoord& msg) {
    const Grid* grid = LevelGrid();
    if (!grid) return;
    const Vec3 cell = grid->ConvertRealCoordToWorldSpace(msg.coord) - anchor->Parent()->Position();
    FlyTo(cell + OffsetFor(modules->entities->GetEntityAt<ICircuitEntityBehaviour>(msg.coord)), msg.zoomLevel);
}

void TouchCamera::OnLevelLoading(const NLevelLoading&) {
    SetCamZoom(FactorToZoom(openingZoomFactor));
    // A zoom to where the camera already stands replaces any still running, and makes AnimateZoom
    // refresh curZoomLevel.
    StartZoom(CamZoom());
    // Without this, Move would pull the camera back to the last level's target.
    targetPositionClamped = {};
    SetPos({});
    LockedFromUserInput = false;
}

void TouchCamera::OnLevelLoaded(const NLevelLoaded&) {
    targetPositionClamped = {};
    active = true;
}

}  // namespace Corvane
