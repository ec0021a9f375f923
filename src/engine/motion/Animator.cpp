/*
 * Plays the states of a controller. Each OnAnimate enters the first state if there is none, takes
 * at most one transition, advances the clock, poses, and moves on to `next` once the state's time
 * is up. `state` points into the controller's list, so SetController resets it.
 */
#include "engine/motion/Animator.h"

#include "engine/platform/Time.h"

#include <stdexcept>

namespace Engine {

void Animator::SetController(ControllerPtr played) {
    controller = std::move(played);
    Reset();
}

void Animator::Reset() {
    parameters.clear();
    state = nullptr;
}

std::string_view Animator::StateName() const {
    return state ? std::string_view(state->name) : std::string_view();
}

// A state's callbacks may reset the animator or switch it off, so the state is looked at anew after each of them.
void Animator::OnAnimate() {
    if (!controller || controller->states.empty()) return;
    if (!state) Enter(controller->states.front().name);
    if (state) TakeTransition();
    if (!state || holding) return;

    time += Time::Delta();
    Pose();
    if (!state || time < state->seconds) return;
    // Without a successor the last pose stays and the clock stops until a transition fires.
    holding = state->next.empty();
    if (!holding) Enter(state->next);
}

void Animator::OnDisable() {
    state = nullptr;
    // Ordinary parameters survive being switched off, while pending triggers are dropped.
    for (Parameter& parameter : parameters) parameter.value = parameter.value && !parameter.isTrigger;
}

Animator::Parameter& Animator::Find(std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? *found : parameters.emplace_back(Parameter{std::string(name)});
}

void Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : controller->transitions) {
        if (!transition.from.empty() && transition.from != state->name) continue;
        Parameter& parameter = Find(transition.parameter);
        // A lasting parameter would otherwise restart its own target on each call. A trigger may
        // restart it, as it is spent.
        if (parameter.value != transition.value || (!parameter.isTrigger && transition.to == state->name)) continue;
        // Spent before Enter, whose callback may clear the parameters.
        if (parameter.isTrigger) parameter.value = false;
        return Enter(transition.to);
    }
}

void Animator::Enter(std::string_view name) {
    const auto found = std::ranges::find(controller->states, name, &AnimatorController::State::name);
    if (found == controller->states.end()) throw std::logic_error("No animation state " + std::string(name));
    state = &*found;
    // Set before onEnter, so that whatever the callback changes is not overwritten.
    time = 0;
    holding = false;
    if (state->onEnter) state->onEnter(*this);
}

void Animator::Pose() {
    // A state without a length is posed at its end, 1.
    if (state->pose) state->pose(Object(), state->seconds > 0 ? Clamp01(time / state->seconds) : 1);
}

}  // namespace Engine
