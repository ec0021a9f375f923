/*
 * Runs a level's script on progress instead of on time. Init hands each event its modules and
 * entry, and each Update compares the previous progress with the present one and fires the entries
 * that lie between.
 */
#include "level/events/TimeLine.h"

#include "framework/json/Json.h"
#include "level/ScoreManager.h"
#include "messages/ModuleRefs.h"

namespace Corvane::Events {

void TimeLineEntry::AddEvent(std::shared_ptr<EventBase> evt) {
    if (std::ranges::count(events, evt) == 0) events.push_back(std::move(evt));
}

// The end reached counts and the one left does not, so no step fires an entry twice. For time 30,
// going from 20 to 30 fires it and going on from 30 to 40 does not.
bool TimeLineEntry::IsPassed(float from, float to) const {
    return (activateWithProgress && from < time && time <= to) || (activateWithStagnation && to <= time && time < from);
}

void TimeLineEntry::Fire() {
    for (const auto& event : events) {
        if (event) event->Activate();
    }
    done = !repeat;
}

void TimeLineEntry::Describe(JsonFields& fields) {
    fields("time", time);
    fields("repeat", repeat);
    fields("activateWithProgress", activateWithProgress);
    fields("activateWithStagnation", activateWithStagnation);
    fields("events", events);
    // A text may give a single event in place of the list.
    if (std::shared_ptr<EventBase> evt; fields.ReadOnly("evt", evt) && evt) AddEvent(evt);
}

void TimeLine::Init(ModuleRefs& modules) {
    _time = 0;
    _scoreManager = modules.scoreManager;
    for (const auto& entry : _timeLine) {
        if (!entry) continue;
        for (const auto& event : entry->Events()) {
            if (event) event->Init(modules, entry);
        }
    }
}

void TimeLine::Update() {
    // Progress is a fraction, so 0.25 becomes 25 percent. The exchange returns the value of the
    // tick before.
    const float lastTime = std::exchange(_time, _scoreManager->Progress() * _endTime);
    for (const auto& entry : _timeLine) {
        if (entry && !entry->done && entry->IsPassed(lastTime, _time)) entry->Fire();
    }
}

void TimeLine::Describe(JsonFields& fields) {
    fields("_timeLine", _timeLine);
}

}  // namespace Corvane::Events
