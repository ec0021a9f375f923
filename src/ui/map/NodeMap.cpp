/*
 * Turns pans into sideways camera movement with a glide after them, and passes taps on to objects
 * in the world. OnPan() only stores the latest delta; OnUpdate() applies it once per frame and
 * then clears the panning flag. Locking the input stops new pans and taps, but a glide that is
 * under way runs on.
 */
#include "ui/map/NodeMap.h"

#include "engine/canvas/EventHandlers.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"
#include "ui/input/WorldRaycaster.h"
#include "ui/map/MapBounds.h"
#include "ui/map/NodeMapGates.h"
#include "ui/map/NodeMapPools.h"
#include "ui/map/NodeStarAnim.h"

namespace Corvane {
namespace {

constexpr float cameraDepth = 10;
constexpr float descentDelay = 3;
constexpr float descentSeconds = 1;

}  // namespace

void NodeMap::OnPan(Vec2 delta) {
    if (inputLocked) return;
    dtScreen = delta;
    isPanning = true;
}

void NodeMap::OnClick(PointerEventData& data) {
    if (inputLocked) return;
    data.Use();
    if (raycaster->Raycast(data, results) > 0) Deliver(results[0].object, &PointerClickHandler::OnPointerClick, data);
}

void NodeMap::ResetCamera() {
    SceneObject& eye = cam->Object();
    // The orthographic size is half the height of the view, so twice that is one full screen.
    eye.SetLocalPosition(eye.LocalPosition() + axisUp * (2 * cam->orthographicSize));
}

void NodeMap::AnimateCamera() {
    SceneObject& eye = cam->Object();
    const auto height = [&eye] { return eye.LocalPosition().y; };
    const auto setHeight = [&eye](float y) { eye.SetLocalPosition({eye.LocalPosition().x, y, eye.LocalPosition().z}); };
    // The target is height 0, not the height before the jump, so the camera's resting place is
    // expected to be at 0.
    TweenValue(&eye, height, setHeight, 0.0f, descentSeconds).SetDelay(descentDelay).SetEase(Ease::InOutSine);
}

void NodeMap::OnCreate() {
    raycaster = cam->GetComponent<WorldRaycaster>();
    raycaster->SetRaycastLimit(int(results.size()));
}

void NodeMap::OnStart() {
    Messenger::Dispatch(NNodeMapLoaded{.nodeMap = this,
                                       .pools = GetComponent<NodeMapPools>(),
                                       .go = &Object(),
                                       .gates = GetComponent<NodeMapGates>(),
                                       .anim = GetComponent<NodeStarAnim>()});
}

void NodeMap::OnUpdate() {
    if (!cam->Enabled()) return;
    if (isPanning) {
        camBounds->OnPointerMove(dtScreen);
    } else if (camBounds->isOutsideBounds()) {
        dtScreen = {};
    }

    const float unitsPerPixel = 2 * cam->orthographicSize / float(cam->PixelHeight());
    SceneObject& eye = cam->Object();
    // Subtracted, so that the map moves with the finger. With a size of 5 and 1000 pixels of
    // height, a pan of 30 pixels moves the camera by 0.3 units.
    eye.SetLocalPosition(eye.LocalPosition() - axisRight * (dtScreen.x * unitsPerPixel));

    if (!std::exchange(isPanning, false)) dtScreen = Lerp(dtScreen, Vec2{}, falloff);
    onCamPos(ScrollPosition());
}

void NodeMap::SwitchCamera(bool on) {
    cam->depth = on ? cameraDepth : -cameraDepth;
    cam->SetEnabled(on);
}

float NodeMap::ScrollPosition() const {
    const float halfView = cam->Aspect() * cam->orthographicSize;
    const Bounds strip = camBounds->GetBounds();
    // The camera's centre stays half a view inside the strip. For a strip from 0 to 100 and a half
    // view of 10 it runs from 10 to 90, and 50 gives 0.5.
    return InverseLerp(strip.min.x + halfView, strip.max.x - halfView, cam->Object().LocalPosition().x);
}

}  // namespace Corvane
