#include "ui/input/TouchPointerModule.h"

#include "engine/platform/Input.h"

namespace Corvane::InputSystem {

bool TouchPointerModule::ShouldActivate() const {
    return std::ranges::any_of(Input::Touches(), &Touch::IsDown);
}

void TouchPointerModule::Process() {
    for (const Touch& touch : Input::Touches()) {
        PointerEventData& pointer = Track(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Began) Press(pointer);
        // The player did not lift a finger that the system has taken away.
        if (touch.phase == TouchPhase::Canceled) pointer.eligibleForClick = false;
        touch.IsDown() ? Move(pointer) : Release(pointer);
    }
}

}  // namespace Corvane::InputSystem
