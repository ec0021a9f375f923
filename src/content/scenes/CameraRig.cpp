/*
 * Builds the camera as a tree: the anchor carries the eye and the ear, while the focus point hangs
 * from the rig itself and so does not move with the anchor. The touch controls on the eye are
 * wired to the focus point and the listener.
 */
#include "content/scenes/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "framework/Layers.h"
#include "presentation/camera/CameraBounds.h"
#include "presentation/camera/CameraFraming.h"
#include "ui/camera/TouchCamera.h"
#include "ui/input/TouchGestureDetector.h"
#include "ui/input/WorldRaycaster.h"

namespace Corvane::Content {

Camera& BuildCameraRig() {
    SceneObject& rig = SceneObject::Create("CameraRig");
    SceneObject& anchor = rig.AddChild("Anchor");

    // A long lens across the board's diagonal makes the land look like a model.
    SceneObject& eye = anchor.AddChild("Main Camera");
    eye.SetLocalEulerAngles({40, -45, 0});
    // Needs the rotation set first, since Forward follows from it. The eye ends up 75 units back,
    // looking straight at the anchor.
    eye.SetLocalPosition(eye.Forward() * -75.0f);
    auto& camera = eye.AddComponent<Camera>();
    camera.isMain = true;
    camera.cullingMask = ~LayerBit(Layers::Map);
    camera.fieldOfView = 12;
    camera.nearClipPlane = 20;
    camera.farClipPlane = 260;
    eye.AddComponent<InputSystem::WorldRaycaster>();
    eye.AddComponent<InputSystem::TouchGestureDetector>();

    auto& touchCamera = eye.AddComponent<TouchCamera>();
    touchCamera.camFollowFactor = 7;
    touchCamera.camZoomSpeed = 0.6f;
    touchCamera.focusPoint = rig.AddChild("FocusPoint");
    SceneObject& ear = anchor.AddChild("Ear");
    // The ear stays at the anchor but is turned like the eye, so that left and right in the sound
    // match the picture.
    ear.SetLocalRotation(eye.LocalRotation());
    touchCamera.audioListener = ear.AddChild("AudioListener");
    touchCamera.audioListener->AddComponent<AudioListener>();

    rig.AddComponent<CameraBounds>().touchCamera = touchCamera;
    eye.AddComponent<CameraFraming>();
    return camera;
}

}  // namespace Corvane::Content
