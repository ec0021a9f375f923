#include "ui/input/DesktopPointerModule.h"

#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Corvane::InputSystem {
namespace {

Vec2 ArrowDirection() {
    const auto axis = [](Key less, Key more) { return float(Input::KeyDown(more)) - float(Input::KeyDown(less)); };
    return {axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)};
}

}  // namespace

bool DesktopPointerModule::ShouldActivate() const {
    // Taking over would end a drag under the player's finger.
    if (Input::TouchCount() > 0) return false;
    return Input::Wheel().notches != 0 || Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Back) ||
           ArrowDirection() != Vec2{};
}

void DesktopPointerModule::Process() {
    SendScroll();
    if (!EventSystem::Selected()) return;
    EventData data;
    DeliverAndEcho(EventSystem::Selected(), &UpdateSelectedHandler::OnUpdateSelected, data);
    if (data.used || SendMove()) return;
    if (Input::KeyDown(Key::Enter)) DeliverAndEcho(EventSystem::Selected(), &SubmitHandler::OnSubmit, data);
    if (Input::KeyDown(Key::Back)) DeliverAndEcho(EventSystem::Selected(), &CancelHandler::OnCancel, data);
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
