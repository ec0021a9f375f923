#pragma once

#include "level/events/EventBase.h"

#include <vector>

namespace Corvane::Events {

// Events that fire together when progress passes a point.
class TimeLineEntry {
public:
    std::vector<std::shared_ptr<EventBase>>& Events() { return events; }
    const std::vector<std::shared_ptr<EventBase>>& Events() const { return events; }
    // Appends the event, unless it is there already.
    void AddEvent(std::shared_ptr<EventBase> evt);

    // Whether progress going from one percentage to the other sets it off.
    bool IsPassed(float from, float to) const;
    void Fire();

    void Describe(JsonFields& fields);

    float time = 0;  // In percent of progress.
    bool repeat = false;
    bool activateWithProgress = true;
    bool activateWithStagnation = false;  // Fires when progress falls back past it.
    bool done = false;

private:
    std::vector<std::shared_ptr<EventBase>> events;
};

// A level's script. Its clock is the level's progress, so a player who is stuck gets no new trouble.
class TimeLine {
public:
    std::vector<std::shared_ptr<TimeLineEntry>>& TimeLineEntries() { return _timeLine; }
    const std::vector<std::shared_ptr<TimeLineEntry>>& TimeLineEntries() const { return _timeLine; }

    void Init(ModuleRefs& modules);
    void Update();

    void Describe(JsonFields& fields);

private:
    static constexpr float _endTime = 100;

    std::vector<std::shared_ptr<TimeLineEntry>> _timeLine;
    float _time = 0;
    const ScoreManager* _scoreManager = nullptr;
};

}  // namespace Corvane::Events
