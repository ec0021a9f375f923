/*
 * Drives a pointer record for each finger from the first touch to the lift. Process hovers before
 * it presses, so a new finger's enter events come before its down event, and a touch that is no
 * longer down goes to Lift.
 */
#include "ui/input/TouchPointerModule.h"

#include "engine/platform/Input.h"

namespace Corvane::InputSystem {

namespace {

bool IsFinger(const Touch& touch) {
    return !IsMouseButton(touch.fingerId) || (touch.fingerId == mouseLeftId && !Input::TouchSupported());
}

}  // namespace

bool TouchPointerModule::IsSupported() const {
    return Input::TouchSupported() || allowActivationOnStandalone;
}

bool TouchPointerModule::ShouldActivate() const {
    // Without a touch screen, moving the mouse is enough; otherwise a finger has to be down.
    if (!Input::TouchSupported() && Input::MouseMoved()) return true;
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return IsFinger(touch) && touch.IsDown(); });
}

void TouchPointerModule::Process() {
    for (const Touch& touch : Input::Touches()) {
        if (!IsFinger(touch)) continue;
        PointerEventData& pointer = Track(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Began) {
            Hover(pointer, pointer.currentHit.object);
            Press(pointer);
        }
        // The player did not lift a finger that the system has taken away.
        if (touch.phase == TouchPhase::Canceled) pointer.eligibleForClick = false;
        if (touch.IsDown()) {
            Hover(pointer, pointer.currentHit.object);
            Move(pointer);
        } else {
            Lift(pointer);
        }
    }
}

void TouchPointerModule::Lift(PointerEventData& pointer) {
    Release(pointer);
    // This sends the exits to what is still hovered, so it must run before Forget erases the list.
    Hover(pointer, nullptr);
    // Hover does not echo, so the module's own object is told here, and InputModes beside it hears
    // the exit.
    Deliver(&Object(), &PointerExitHandler::OnPointerExit, pointer);
    Forget(pointer);
}

}  // namespace Corvane::InputSystem
