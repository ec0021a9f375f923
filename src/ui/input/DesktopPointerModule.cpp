#include "ui/input/DesktopPointerModule.h"

#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Corvane::InputSystem {
namespace {

bool FingerIsDown() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.IsDown() && !IsMouseButton(touch.fingerId); });
}

Vec2 ArrowDirection() {
    const auto axis = [](Key less, Key more) { return float(Input::KeyDown(more)) - float(Input::KeyDown(less)); };
    return {axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)};
}

}  // namespace

bool DesktopPointerModule::ShouldActivate() const {
    // Taking over would end a drag under the player's finger.
    if (FingerIsDown()) return false;
    return Input::MouseMoved() || !Input::MouseButtons().empty() || Input::Wheel().notches != 0 ||
           Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Back) || ArrowDirection() != Vec2{};
}

void DesktopPointerModule::Process() {
    SendButtons();
    SendHover();
    SendScroll();
    if (!EventSystem::Selected()) return;
    EventData data;
    DeliverAndEcho(EventSystem::Selected(), &UpdateSelectedHandler::OnUpdateSelected, data);
    if (data.used || SendMove()) return;
    if (Input::KeyDown(Key::Enter)) DeliverAndEcho(EventSystem::Selected(), &SubmitHandler::OnSubmit, data);
    if (Input::KeyDown(Key::Back)) DeliverAndEcho(EventSystem::Selected(), &CancelHandler::OnCancel, data);
}

void DesktopPointerModule::Deactivate() {
    PointerModuleBase::Deactivate();
    Hover(hover, nullptr);
}

void DesktopPointerModule::SendButtons() {
    for (const Touch& button : Input::MouseButtons()) {
        PointerEventData& pointer = Track(button.fingerId, button.position);
        if (button.phase == TouchPhase::Began) Press(pointer);
        if (button.phase == TouchPhase::Canceled) pointer.eligibleForClick = false;
        button.IsDown() ? Move(pointer) : Lift(pointer);
    }
}

// While a button is down, the objects under the pointer are what it presses and drags.
void DesktopPointerModule::SendHover() {
    const std::optional<Vec2> place = Input::MousePosition();
    const bool buttonIsDown = std::ranges::any_of(Input::MouseButtons(), &Touch::IsDown);
    if (!place || buttonIsDown || (!Input::MouseMoved() && hover.position == *place)) return;
    hover.pointerId = mouseLeftId;
    hover.delta = *place - hover.position;
    hover.position = *place;
    hover.currentHit = EventSystem::HitAt(*place);
    Hover(hover, hover.currentHit.object);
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

// True when the move was used.
bool DesktopPointerModule::SendMove() {
    MoveEventData move;
    move.direction = ArrowDirection();
    if (move.direction == Vec2{} || Time::RealTime() < previousActionTime + 1 / inputActionsPerSecond) return false;
    previousActionTime = Time::RealTime();
    DeliverAndEcho(EventSystem::Selected(), &MoveHandler::OnMove, move);
    return move.used;
}

}  // namespace Corvane::InputSystem
