#pragma once

#include "framework/Messenger.h"
#include "level/events/EventBase.h"
#include "messages/LevelMessages.h"

#include <vector>

namespace Corvane::EventTriggers {

// Events that fire when a message is sent.
class IMessageTrigger {
public:
    virtual ~IMessageTrigger() = default;

    virtual void Init(ModuleRefs& modules) = 0;
    virtual void Dispose() = 0;

    // Appends the event, unless it is there already.
    void AddEvent(std::shared_ptr<MessageEventBase> evt);
    void Describe(JsonFields& fields);

    bool oneShot = false;
    std::vector<std::shared_ptr<MessageEventBase>> events;
};

template <class T> class MessageTrigger : public IMessageTrigger, public Listener {
public:
    void Init(ModuleRefs& modules) override {
        count = 0;
        for (const auto& event : events) {
            if (event) event->Init(modules, nullptr);
        }
        Messenger::AddListener(this, &MessageTrigger::FireEvent);
    }

    void Dispose() override { Messenger::RemoveListener(this, &MessageTrigger::FireEvent); }

    virtual void FireEvent(const T& msg) {
        if (oneShot && count > 0) return;
        ++count;
        for (const auto& event : events) {
            if (event) event->Activate(&msg);
        }
    }

    // How often it has fired since it was armed.
    int count = 0;
};

using LevelLoadedMessageTrigger = MessageTrigger<NLevelLoaded>;

void DescribeSubtypes(JsonSubtypes<IMessageTrigger>& types);

}  // namespace Corvane::EventTriggers
