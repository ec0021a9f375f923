/*
 * Runs a lesson from level load to unload and turns its requests into guidance events. Loading
 * opens a step, the listener on which the lesson's callbacks hang, and then lets the lesson begin;
 * unloading gives back the clock and destroys the component. Markers, texts and pauses are built
 * as events and go through Fire.
 */
#include "level/tutorials/TutorialBase.h"

#include "framework/D.h"
#include "framework/localization/Loc.h"
#include "level/events/GuidanceEvents.h"
#include "level/events/SimpleEvents.h"
#include "messages/GuidanceMessages.h"
#include "messages/StartupMessages.h"

namespace Corvane {

namespace {

constexpr int continueText = 3001;

// The visitor takes the place by its own type, so a cell and a path each reach PointAt as what
// they are.
template <class Event> Event PointingAt(const std::variant<Point, std::string_view>& target) {
    Event event;
    std::visit([&](auto place) { event.PointAt(place); }, target);
    return event;
}

}  // namespace

void TutorialBase::OnEnable() {
    Messenger::AddListener(this, &TutorialBase::OnLevelLoaded);
    Messenger::AddListener(this, &TutorialBase::OnUnloadLevel);
    modules = Messenger::Ask<QGetModules>().modules;
}

void TutorialBase::OnDisable() {
    Messenger::RemoveListeners(this);
    End();
}

void TutorialBase::OnLevelLoaded(const NLevelLoaded& /*msg*/) {
    // On dereferences the step, so one must exist before Begin registers its callbacks.
    BeginStep();
    if (!Begin()) D::Warn(Object().name, "does not find the entities that it is about");
}

void TutorialBase::OnUnloadLevel(const NLevelBeforeUnloading& /*msg*/) {
    // Lifts only a pause that this lesson set itself, since End here leaves the clock alone.
    if (holdsClock) SetPaused(false);
    SetEnabled(false);
    Destroy();
}

// Afterwards On has no step to register with, so a lesson that goes on must call BeginStep first.
void TutorialBase::End() {
    step.reset();
    StopRoutines();
}

template <class Event> void TutorialBase::Fire(Event event) {
    event.Init(*modules, nullptr);
    event.Activate();
}

void TutorialBase::ShowTap(Target target) {
    Fire(PointingAt<ShowTappMarker>(target));
}

void TutorialBase::HideTap() {
    Fire(HideTappMarker());
}

void TutorialBase::ShowSwipeUp(Target target, Vec2 offset) {
    auto swipe = PointingAt<ShowSwipeMarker>(target);
    swipe.Up = true;
    swipe.ssOffsett = offset;
    Fire(swipe);
}

void TutorialBase::HideSwipe() {
    Fire(HideSwipeMarker());
}

void TutorialBase::ShowText(int textId, Target target, Vec2 screenOffset) {
    auto box = PointingAt<TextboxEvent>(target);
    box.text = Loc::Get(textId);
    box.showButton = true;
    box.buttonLabel = Loc::Get(continueText);
    box.ScreenOffset = screenOffset;
    Fire(box);
}

void TutorialBase::SetPaused(bool paused) {
    SetPausedEvent pause;
    pause.paused = holdsClock = paused;
    Fire(pause);
}

void TutorialBase::Give(CurrencyType type) {
    Messenger::Dispatch(CUpdateCurrency{GenericStatus::ADD, type, 1});
    Messenger::Dispatch(CToggleCableButton{.type = type, .hide = false});
}

}  // namespace Corvane
