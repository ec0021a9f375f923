/*
 * Builds the input object and passes its pointer events to a stack of modes. Init finds the
 * raycaster before it calls Add, since Add hands the raycaster to each mode it activates. From
 * then on Route offers an event to the newest mode first and goes down the stack for as long as
 * the handlers return true.
 */
#include "ui/input/InputModes.h"

#include "engine/canvas/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/PerRun.h"
#include "ui/camera/TouchCamera.h"
#include "ui/input/DesktopPointerModule.h"
#include "ui/input/TouchPointerModule.h"
#include "ui/input/WorldRaycaster.h"

namespace Corvane {

InputModes* InputModes::Create(SceneObject* parent, TouchCamera* touchCamera) {
    SceneObject& input = SceneObject::Create("Input", parent);
    input.AddComponent<EventSystem>();
    input.AddComponent<InputSystem::DesktopPointerModule>();
    input.AddComponent<InputSystem::TouchPointerModule>();
    auto& router = input.AddComponent<InputModes>();
    router.Init(*Camera::Main(), touchCamera);
    return &router;
}

InputModes* InputModes::Instance() {
    return PerRun<Ref<InputModes>>();
}

void InputModes::OnCreate() {
    PerRun<Ref<InputModes>>() = this;
}

void InputModes::Init(Camera& camera, TouchCamera* touchCamera) {
    raycaster = camera.GetComponent<InputSystem::WorldRaycaster>();
    modes.push_back(std::make_unique<DefaultInputMode>(touchCamera));
    modes.push_back(std::make_unique<CameraInputMode>(camera.GetComponent<TouchCamera>()));
    Add(GameContext::DEFAULT);
    Add(GameContext::CAMERA_CONTROL);
}

void InputModes::Add(GameContext context) {
    // An active context has left this list, so adding it a second time changes nothing.
    const auto found = std::ranges::find(modes, context, &InputMode::Context);
    if (found == modes.end()) return;
    activeModes.push_back(std::move(*found));
    // The move leaves a null pointer in this slot, and the next search would call Context through
    // it.
    modes.erase(found);
    activeModes.back()->SwitchTo(*raycaster);
}

const RaycastHit& InputModes::CurrentRaycastHit() const {
    return raycaster->CurrentRaycastHit();
}

void InputModes::Route(bool (InputMode::*handler)(const PointerEventData&), const PointerEventData& data) {
    // A pointer that hit no object at all still goes on to the modes.
    if (const SceneObject* hit = data.currentHit.object; hit && hit->layer == uiLayer) return;
    for (auto mode = activeModes.rbegin(); mode != activeModes.rend(); ++mode)
        if (!(**mode.*handler)(data)) return;
}

}  // namespace Corvane
