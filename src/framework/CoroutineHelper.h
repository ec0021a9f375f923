#pragma once

#include "engine/scene/Event.h"
#include "framework/SceneSingleton.h"

namespace Corvane {

class Run;

// Runs routines that have no owner of their own, for as long as the application lasts:
// `CoroutineHelper::instance().StartRoutine(...)`. It also calls the runs that draw, once a frame.
class CoroutineHelper : public PlexaGames::SceneSingleton<CoroutineHelper> {
public:
    std::shared_ptr<Run> Add(std::shared_ptr<Run> run);
    int ScheduledOnGUIItems() const { return int(m_OnGUIObjects.size()); }

private:
    void OnUpdate() override;
    void OnLayout() override;

    std::vector<std::shared_ptr<Run>> m_OnGUIObjects;
};

// The handle of something that the routine host does over time.
class Run {
public:
    using Handle = std::shared_ptr<Run>;
    using Action = std::function<void()>;

    // Runs to its end, aborted or not.
    static Handle Coroutine(Engine::Routine routine);
    static Handle EachFrame(Action action);
    static Handle Every(float initialDelay, float interval, Action action);
    static Handle After(float delay, Action action);
    // Calls `step` once a frame with the share of the time that has passed, and last with 1.
    static Handle Lerp(float duration, std::function<void(float)> step);
    // Calls the action at every firing of the event until it is aborted.
    static Handle OnEvent(Engine::Event<>& event, Action action);
    // Draws for that long; with a duration of 0, until it is aborted.
    static Handle OnGUI(float duration, Action draw);

    static Engine::Routine WaitFor(Handle run);
    static Handle ExecuteWhenDone(Handle run, Action action);
    void Abort() { abort = true; }

    bool isDone = false;
    bool abort = false;
    Action onGUIaction;
};

}  // namespace Corvane
