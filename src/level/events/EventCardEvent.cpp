#include "level/events/EventCardEvent.h"

#include "framework/D.h"
#include "framework/Messenger.h"
#include "framework/json/Json.h"
#include "framework/localization/Loc.h"
#include "level/events/BreakDownEvents.h"
#include "level/events/TimeLine.h"
#include "messages/GuidanceMessages.h"

namespace Assets::Scripts::EventSystem::Events {

namespace {

bool BreaksSomethingDown(const TimeLineEntry& entry) {
    return std::ranges::any_of(entry.Events(), [](const std::shared_ptr<EventBase>& event) {
        return dynamic_cast<const AdvancedBreakDownEvent*>(event.get()) != nullptr;
    });
}

}  // namespace

void EventCardEvent::Init(ModuleRefs& registry, const std::shared_ptr<TimeLineEntry>& entry) {
    EventBase::Init(registry, entry);
    if (!entry) return D::Warn("An event card needs a place on the time line");
    place = entry;
    // Drafts and uploads of earlier editors gave their breakdown cards the repair icon, which made them ordinary
    // cards. They tell of the breakdown all the same, and are stored again without it.
    if (iconRef == "EventRepair" && BreaksSomethingDown(*entry)) iconRef.clear();
    Loc::Get(localizedTitle, this, [this](const std::string& translation) { title = translation; });
    Loc::Get(localizedText, this, [this](const std::string& translation) { text = translation; });
    Messenger::Dispatch(CAddTimelineEventcard{shared_from_this(), entry});
}

void EventCardEvent::Activate() {
    if (const auto entry = place.lock()) Messenger::Dispatch(CTriggerEventcard{shared_from_this(), entry});
}

void EventCardEvent::Describe(JsonFields& fields) {
    fields("localizedTitle", localizedTitle);
    fields("localizedText", localizedText);
    fields("iconRef", iconRef);
}

}  // namespace Assets::Scripts::EventSystem::Events
