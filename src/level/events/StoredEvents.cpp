// The names under which level texts store events and triggers.

#include "framework/json/Json.h"
#include "level/events/EventCardEvent.h"
#include "level/events/GuidanceEvents.h"
#include "level/events/MessageTrigger.h"
#include "level/events/SimpleEvents.h"
#include "level/events/TornadoEvent.h"

namespace Corvane::Events {

namespace {

// Registers the same classes for either base, because a time line entry holds its events as
// EventBase and a message trigger holds them as MessageEventBase. A new event class needs a line
// here to have a stored name under both.
template <class Base> void AddEvents(JsonSubtypes<Base>& types) {
    // The strings are part of the stored format. Renaming or moving a class must leave its string
    // as it is, or existing level texts no longer match it.
    types.template Add<AdvancedBreakDownEvent>("Assets.Scripts.EventSystem.Events.AdvancedBreakDownEvent");
    types.template Add<BreakDownEvent>("Assets.Scripts.EventSystem.Events.BreakDownEvent");
    types.template Add<DebugEvent>("Assets.Scripts.EventSystem.Events.DebugEvent");
    types.template Add<EventCardEvent>("Assets.Scripts.EventSystem.Events.EventCardEvent");
    types.template Add<HideSwipeMarker>("Assets.Scripts.EventSystem.Events.HideSwipeMarker");
    types.template Add<HideTappMarker>("Assets.Scripts.EventSystem.Events.HideTappMarker");
    types.template Add<NotificationAtEntityEvent>("Assets.Scripts.EventSystem.Events.NotificationAtEntityEvent");
    types.template Add<SetConsumptionEvent>("Assets.Scripts.EventSystem.Events.SetConsumptionEvent");
    types.template Add<SetPausedEvent>("Assets.Scripts.EventSystem.Events.SetPausedEvent");
    types.template Add<ShowSwipeMarker>("Assets.Scripts.EventSystem.Events.ShowSwipeMarker");
    types.template Add<ShowTappMarker>("Assets.Scripts.EventSystem.Events.ShowTappMarker");
    types.template Add<TextboxEvent>("Assets.Scripts.EventSystem.Events.TextboxEvent");
    types.template Add<ToggleCableButtonEvent>("Assets.Scripts.EventSystem.Events.ToggleCableButtonEvent");
    types.template Add<TornadoEvent>("Assets.Scripts.EventSystem.Events.TornadoEvent");
    types.template Add<UpdateSwedenValuesEvent>("Assets.Scripts.EventSystem.Events.UpdateSwedenValuesEvent");
    types.template Add<WeatherEvent>("Assets.Scripts.EventSystem.Events.WeatherEvent");
}

}  // namespace

// Serves the event lists of message triggers.
void DescribeSubtypes(JsonSubtypes<MessageEventBase>& types) {
    AddEvents(types);
}

// Serves the event lists of time line entries.
void DescribeSubtypes(JsonSubtypes<EventBase>& types) {
    AddEvents(types);
}

}  // namespace Corvane::Events

namespace Corvane::EventTriggers {

// The stored name belongs to one instantiation of MessageTrigger, not to the template. A trigger
// for another message type therefore needs an entry and a name of its own.
void DescribeSubtypes(JsonSubtypes<IMessageTrigger>& types) {
    types.Add<LevelLoadedMessageTrigger>("Corvane.EventTriggers.LevelLoadedMessageTrigger");
}

}  // namespace Corvane::EventTriggers
