/*
 * Glides the camera to a gate and later back to where the star set off. OnGateOpened() locks the
 * map's input and only OnAnimDone() unlocks it here, so each opening needs an NNodeStarAnimDone to
 * follow.
 */
#include "ui/map/NodeMapCameraFollow.h"

#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "framework/D.h"
#include "framework/Messenger.h"
#include "ui/map/NodeMap.h"
#include "ui/map/NodeStarAnim.h"

namespace Corvane {

void FocusBounds::FocusOn(Vec3 point) {
    const Vec2 inner = Vec2{cam->Aspect() * (1 - extentHorizontal), 1 - extentVertical} * cam->orthographicSize;
    const Vec3 from = Object().Position();
    const Vec2 away{point - from};
    // What lies beyond the inner area is the distance to travel. With an inner half width of 8, a
    // point 11 to the right gives 3, and a point 5 away gives 0.
    const Vec3 travel{away - glm::clamp(away, -inner, inner), 0};
    // A point that is already in view lets a glide that is under way run on to its end.
    if (travel == Vec3{}) return;
    startPos = from;
    travelDist = travel;
    focusOn = true;
    lerpTime = 0;
}

void FocusBounds::OnCreate() {
    cam = GetComponent<Camera>();
    if (!cam->orthographic) D::Warn("FocusBounds doesn't support non-orthographic cameras");
}

void FocusBounds::OnUpdate() {
    if (!focusOn) return;
    lerpTime += Time::Delta();
    Object().SetPosition(startPos + travelDist * lerpSpeed.Evaluate(lerpTime / lerpDuration));
    // Tested after the move, so the frame that passes the end still places the camera.
    focusOn = lerpTime < lerpDuration;
}

void NodeMapCameraFollow::OnGateOpened(const StarAnim& anim) {
    returnTo = anim.fromPos;
    focus->FocusOn(anim.toPos);
    nodeMap->LockInput();
}

void NodeMapCameraFollow::OnCreate() {
    nodeMap = GetComponent<NodeMap>();
    Messenger::AddListener(this, &NodeMapCameraFollow::OnAnimDone);
}

void NodeMapCameraFollow::OnAnimDone(const NNodeStarAnimDone& /*msg*/) {
    focus->FocusOn(returnTo);
    nodeMap->UnlockInput();
}

}  // namespace Corvane
