#include "ui/input/DesktopPointerModule.h"

#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Corvane::InputSystem {
namespace {

bool FingerIsDown() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.IsDown() && !IsMouseButton(touch.fingerId); });
}

}  // namespace

bool DesktopPointerModule::IsSupported() const {
    return Input::MousePresent() || allowActivationOnMobileDevice;
}

bool DesktopPointerModule::ShouldActivate() const {
    // Taking over would end a drag under the player's finger.
    if (FingerIsDown()) return false;
    return Input::MouseMoved() || !Input::MouseButtons().empty() || Input::Wheel().notches != 0 ||
           Input::ButtonDown(submitButton) || Input::ButtonDown(cancelButton) || Input::Axis(horizontalAxis) != 0 ||
           Input::Axis(verticalAxis) != 0;
}

void DesktopPointerModule::Process() {
    const bool moved = FollowMouse();
    SendButtons();
    // A button that is held does not stop the pointer from leaving what it pressed and entering what lies beyond.
    if (moved) Hover(hover, hover.currentHit.object);
    SendScroll();
    SendNavigation();
}

void DesktopPointerModule::Deactivate() {
    PointerModuleBase::Deactivate();
    Hover(hover, nullptr);
}

bool DesktopPointerModule::FollowMouse() {
    const std::optional<Vec2> place = Input::MousePosition();
    if (!place || (!Input::MouseMoved() && hover.position == *place)) return false;
    hover.pointerId = mouseLeftId;
    hover.delta = *place - hover.position;
    hover.position = *place;
    hover.currentHit = EventSystem::HitAt(*place);
    return true;
}

void DesktopPointerModule::SendButtons() {
    for (const Touch& button : Input::MouseButtons()) {
        PointerEventData& pointer = Track(button.fingerId, button.position);
        if (button.phase == TouchPhase::Began) {
            // What a button presses has been entered first, also when the mouse came to it in the same frame.
            Hover(hover, pointer.currentHit.object);
            Press(pointer);
        }
        if (button.phase == TouchPhase::Canceled) pointer.eligibleForClick = false;
        button.IsDown() ? Move(pointer) : Lift(pointer);
    }
}

void DesktopPointerModule::SendScroll() {
    const WheelTurn turn = Input::Wheel();
    if (turn.notches == 0) return;
    PointerEventData pointer;
    pointer.position = turn.position;
    pointer.scrollDelta = {0, turn.notches};
    pointer.currentHit = EventSystem::HitAt(turn.position);
    DeliverAndEcho(FindReceiver<ScrollHandler>(pointer.currentHit.object), &ScrollHandler::OnScroll, pointer);
}

void DesktopPointerModule::SendNavigation() {
    if (!EventSystem::Selected()) return;
    EventData data;
    DeliverAndEcho(EventSystem::Selected(), &UpdateSelectedHandler::OnUpdateSelected, data);
    if (data.used || SendMove()) return;
    if (Input::ButtonDown(submitButton)) DeliverAndEcho(EventSystem::Selected(), &SubmitHandler::OnSubmit, data);
    if (Input::ButtonDown(cancelButton)) DeliverAndEcho(EventSystem::Selected(), &CancelHandler::OnCancel, data);
}

// True when the move was used.
bool DesktopPointerModule::SendMove() {
    const Vec2 direction{Input::Axis(horizontalAxis), Input::Axis(verticalAxis)};
    if (direction == Vec2{}) {
        consecutiveMoveCount = 0;
        return false;
    }
    // Holding on in the same way waits once for the delay; a turn of a right angle or more goes on at the rate.
    const bool sameWay = glm::dot(direction, lastMoveVector) > 0;
    const double wait = sameWay && consecutiveMoveCount == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    if (Time::RealTime() <= previousActionTime + wait) return false;
    if (!sameWay) consecutiveMoveCount = 0;
    ++consecutiveMoveCount;
    previousActionTime = Time::RealTime();
    lastMoveVector = direction;

    MoveEventData move;
    move.direction = direction;
    DeliverAndEcho(EventSystem::Selected(), &MoveHandler::OnMove, move);
    return move.used;
}

}  // namespace Corvane::InputSystem
