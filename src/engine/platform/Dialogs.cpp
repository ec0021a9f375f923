/*
 * Queues alerts and holds the busy flag in one per-run state, and raises Changed when either
 * changes. The front of the queue is the open alert; Answer removes it, which opens the next.
 */
#include "engine/platform/Dialogs.h"

#include "engine/scene/PerRun.h"

#include <deque>

namespace Engine::Dialogs {
namespace {

struct WaitingAlert {
    Alert alert;
    std::optional<Lifetime> owner;
};

struct DialogState {
    std::deque<WaitingAlert> alerts;
    bool busy = false;
    Event<> changed;
};

DialogState& State() {
    return PerRun<DialogState>();
}

void SetBusy(bool busy) {
    // Raised only on a real change. No count is kept, so one stop ends however many starts.
    if (std::exchange(State().busy, busy) != busy) Changed()();
}

}  // namespace

void ShowAlert(Alert alert, const Owner* owner) {
    if (alert.buttons.empty()) alert.buttons.push_back({"OK"});
    State().alerts.push_back({std::move(alert), owner ? std::optional(Lifetime{owner}) : std::nullopt});
    Changed()();
}

const Alert* OpenAlert() {
    return State().alerts.empty() ? nullptr : &State().alerts.front().alert;
}

void Answer(std::size_t button) {
    if (!OpenAlert() || button >= OpenAlert()->buttons.size()) return;
    // Taken out of the queue first, since handlers of Changed and the action may show or answer
    // alerts themselves.
    const WaitingAlert closed = std::move(State().alerts.front());
    State().alerts.pop_front();
    Changed()();

    const auto& action = closed.alert.buttons[button].action;
    // The owner is checked only here because a handler of Changed may have ended it.
    if (action && (!closed.owner || closed.owner->IsAlive())) action();
}

void StartActivityIndicator() {
    SetBusy(true);
}

void StopActivityIndicator() {
    SetBusy(false);
}

bool IsActivityIndicatorOn() {
    return State().busy;
}

Event<>& Changed() {
    return State().changed;
}

}  // namespace Engine::Dialogs
