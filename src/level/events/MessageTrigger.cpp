/*
 * Holds what triggers have in common whatever message they wait for: adding events and describing
 * their fields.
 */
#include "level/events/MessageTrigger.h"

#include "framework/json/Json.h"

namespace Corvane::EventTriggers {

void IMessageTrigger::AddEvent(std::shared_ptr<MessageEventBase> evt) {
    if (std::ranges::count(events, evt) == 0) events.push_back(std::move(evt));
}

void IMessageTrigger::Describe(JsonFields& fields) {
    fields("oneShot", oneShot);
    fields("events", events);
    // Read after the list, so that a lone event is appended to it.
    if (std::shared_ptr<MessageEventBase> evt; fields.ReadOnly("evt", evt) && evt) AddEvent(evt);
}

}  // namespace Corvane::EventTriggers
