#pragma once

#include "engine/canvas/PointerEventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "messages/Forward.h"

#include <array>

namespace Corvane {

class TransformBounds;
namespace InputSystem {
class WorldRaycaster;
}

using CamPosEvent = Event<float>;

// The level map: a strip that the player pans sideways and taps, seen through a camera of its own.
class NodeMap : public Component {
public:
    void OnPan(Vec2 delta);
    void OnClick(PointerEventData& data);
    void LockInput() { inputLocked = true; }
    void UnlockInput() { inputLocked = false; }
    bool InputLocked() const { return inputLocked; }

    void CameraOn() { SwitchCamera(true); }
    void CameraOff() { SwitchCamera(false); }
    // For the splash: the camera jumps up by one screen, and comes down again as the splash ends.
    void ResetCamera();
    void AnimateCamera();

    Ref<Camera> cam;
    Ref<TransformBounds> camBounds;
    float falloff = 0.5f;  // The share of a glide's speed that is lost in each frame.
    CamPosEvent onCamPos;  // From 0 at the left end to 1 at the right, in every frame in which the map is seen.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SwitchCamera(bool on);
    float ScrollPosition() const;

    Ref<WorldRaycaster> raycaster;
    std::array<RaycastResult, 1> results;
    Vec2 dtScreen;
    bool inputLocked = false;
    bool isPanning = false;
};

}  // namespace Corvane
