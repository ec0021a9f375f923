/*
 * Keeps the press state of a control and enters the control in its rectangle's parts while it is
 * enabled, where the painting of a canvas finds it.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/platform/Time.h"

namespace Engine {
namespace {

constexpr float releaseSeconds = 0.14f;

}  // namespace

bool Control::IsUsable() const {
    for (const RectTransform* rect = &GetRect(); rect; rect = rect->Parent()) {
        if (rect->parts.group && !rect->parts.group->interactable) return false;
    }
    return interactable && IsActiveAndEnabled();
}

bool Control::IsInReach() const {
    const SceneObject* hit = EventSystem::HitAt(EventSystem::ScreenPointOf(GetRect())).object;
    return hit && hit->IsChildOf(Object());
}

// Halfway through the fade, 0.07 seconds after the release, this gives 0.5. The initial release
// time of minus infinity gives 0.
float Control::Pressure() const {
    return pressed ? 1 : Clamp01(1 - (Time::Now() - releaseTime) / releaseSeconds);
}

void Control::OnPointerDown(PointerEventData& data) {
    if (!data.IsPrimary() || !IsUsable()) return;
    pressed = true;
    EventSystem::SetSelected(&Object());
}

void Control::OnPointerUp(PointerEventData& data) {
    // Only a release that ends a press of this control starts the fade.
    if (data.IsPrimary() && std::exchange(pressed, false)) releaseTime = Time::Now();
}

void Control::OnEnable() {
    GetRect().parts.control = this;
}

void Control::OnDisable() {
    GetRect().parts.control = nullptr;
    pressed = false;
}

}  // namespace Engine
