#pragma once

#include "level/events/EventBase.h"

#include <string>

namespace Assets::Scripts::EventSystem::Events {

// A card that tells the player what has just happened. It is announced when the level loads, so that the player sees
// it coming, and therefore works on the time line only.
class EventCardEvent final : public EventBase, public Owner, public std::enable_shared_from_this<EventCardEvent> {
public:
    void Init(ModuleRefs& registry, const std::shared_ptr<TimeLineEntry>& entry) override;
    void Activate() override;
    void Describe(JsonFields& fields);

    int localizedTitle = 0;
    int localizedText = 0;
    std::string iconRef;  // A sprite's name.

    // In the player's language, from the time the level loads.
    std::string title;
    std::string text;

private:
    std::weak_ptr<TimeLineEntry> place;
};

}  // namespace Assets::Scripts::EventSystem::Events
