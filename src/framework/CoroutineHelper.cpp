/*
 * Starts routines on the shared host and gives the caller a Run through which to abort or await
 * them. The factories of Run go through Begin, which wraps the routine in Finish so that isDone is
 * set once it ends. Aborting only sets a flag, which the routine bodies notice when they next
 * resume. Runs that draw are also kept in the helper's list, called on layout and dropped on
 * update once done.
 */
#include "framework/CoroutineHelper.h"

#include "engine/platform/Time.h"

namespace Corvane {

using namespace Engine;

namespace {

// Holds a handle for as long as the routine runs. The bodies refer to the Run by plain reference,
// which would dangle without it once the caller drops its own handle.
Routine Finish(Run::Handle run, Routine routine) {
    co_await routine;
    run->isDone = true;
}

// `body` makes the routine, which watches the run for its abort.
template <class Body, class... Args> Run::Handle Begin(Body body, Args... args) {
    const auto run = std::make_shared<Run>();
    CoroutineHelper::instance().StartRoutine(Finish(run, body(*run, std::move(args)...)));
    return run;
}

Routine Recur(const Run& run, float initialDelay, float interval, Run::Action action) {
    if (initialDelay > 0) co_await Seconds(initialDelay);
    // The flag is read after every wait, so an abort during the interval prevents the next call,
    // but isDone follows only when that wait is over.
    while (!run.abort) {
        action();
        co_await Seconds(interval);
    }
}

Routine Delay(const Run& run, float delay, Run::Action action) {
    co_await Seconds(delay);
    if (!run.abort) action();
}

Routine Interpolate(const Run& run, float duration, std::function<void(float)> step) {
    // With a duration of 2, an elapsed time of 0.5 gives step(0.25). A duration of 0 skips the
    // loop, and with it the division, and leaves just the final step(1).
    for (float elapsed = 0; elapsed < duration && !run.abort; elapsed += Time::Delta()) {
        step(elapsed / duration);
        co_await NextFrame();
    }
    if (!run.abort) step(1);
}

Routine Listen(const Run& run, Event<>* event, Run::Action action) {
    const Owner listener;
    // The lambda captures by reference, which works because the listener, the action and the
    // subscription's use of them all belong to this routine's frame. The loop below keeps that
    // frame alive until the abort.
    event->Add(&listener, [&] {
        if (!run.abort) action();
    });
    while (!run.abort) co_await NextFrame();
}

Routine Last(const Run& run, float duration) {
    for (float elapsed = 0; !run.abort && (duration <= 0 || elapsed < duration); elapsed += Time::Delta())
        co_await NextFrame();
}

// The action also follows a first run that was aborted, since that one ends up done as well. Only
// aborting this run holds the action back.
Routine Follow(const Run& run, Run::Handle first, Run::Action action) {
    co_await Run::WaitFor(first);
    if (!run.abort) action();
}

}  // namespace

std::shared_ptr<Run> CoroutineHelper::Add(std::shared_ptr<Run> run) {
    if (run) m_OnGUIObjects.push_back(run);
    return run;
}

void CoroutineHelper::OnUpdate() {
    std::erase_if(m_OnGUIObjects, [](const Run::Handle& run) { return run->isDone; });
}

void CoroutineHelper::OnLayout() {
    // Goes by index because a draw action may start another drawing run, which grows the list and
    // would invalidate iterators.
    for (std::size_t i = 0; i < m_OnGUIObjects.size(); ++i) {
        Run& run = *m_OnGUIObjects[i];
        // Settled before drawing, so an aborted run does not draw again, and a run without an
        // action is never called.
        run.isDone = run.isDone || run.abort || !run.onGUIaction;
        if (!run.isDone) run.onGUIaction();
    }
}

Run::Handle Run::Coroutine(Routine routine) {
    return Begin([&](const Run&) { return std::move(routine); });
}

Run::Handle Run::EachFrame(Action action) {
    return Every(0, 0, std::move(action));
}

Run::Handle Run::Every(float initialDelay, float interval, Action action) {
    return Begin(&Recur, initialDelay, interval, std::move(action));
}

Run::Handle Run::After(float delay, Action action) {
    return Begin(&Delay, delay, std::move(action));
}

Run::Handle Run::Lerp(float duration, std::function<void(float)> step) {
    return Begin(&Interpolate, duration, std::move(step));
}

Run::Handle Run::OnEvent(Event<>& event, Action action) {
    return Begin(&Listen, &event, std::move(action));
}

Run::Handle Run::OnGUI(float duration, Action draw) {
    const Handle run = Begin(&Last, duration);
    run->onGUIaction = std::move(draw);
    return CoroutineHelper::instance().Add(run);
}

Routine Run::WaitFor(Handle run) {
    while (!run->isDone) co_await NextFrame();
}

Run::Handle Run::ExecuteWhenDone(Handle run, Action action) {
    return Begin(&Follow, std::move(run), std::move(action));
}

}  // namespace Corvane
