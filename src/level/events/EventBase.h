#pragma once

#include "engine/scene/Owner.h"
#include "framework/json/JsonForward.h"
#include "messages/Forward.h"

#include <any>
#include <memory>

namespace Corvane::Events {

// A small scripted action of a level, which a message can set off.
class MessageEventBase {
public:
    virtual ~MessageEventBase() = default;

    // Arms the event. Only one on the time line has an entry.
    virtual void Init(ModuleRefs& registry, const std::shared_ptr<TimeLineEntry>& /*entry*/) { modules = &registry; }
    // `message` holds a pointer to what set it off.
    virtual void Activate(const std::any& message) = 0;

protected:
    ModuleRefs* modules = nullptr;
};

// An action that needs no message, so the time line and the tutorials can use it too.
class EventBase : public MessageEventBase {
public:
    void Activate(const std::any& /*message*/) final { Activate(); }
    virtual void Activate() = 0;
};

// An event that goes on for a while; see EventManager::AddToUpdate.
class IUpdateableEvent {
public:
    virtual ~IUpdateableEvent() = default;
    virtual void Update(float deltaTime) = 0;
};

void DescribeSubtypes(JsonSubtypes<MessageEventBase>& types);
void DescribeSubtypes(JsonSubtypes<EventBase>& types);

}  // namespace Corvane::Events
