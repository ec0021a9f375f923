/*
 * Runs coroutines over many frames from one PerRun list of tasks. StartRoutine adds a task and
 * resumes it up to its first wait; the awaited objects mark the task as waiting, and two passes of
 * the frame loop take it up again, one by elapsed time and one at the end of the frame. Stopping a
 * task just empties its owner; the end-of-frame pass removes it, so a routine can stop itself
 * without destroying the coroutine it is running in.
 */
#include "engine/motion/Routine.h"

#include "engine/platform/Time.h"
#include "engine/scene/Faults.h"
#include "engine/scene/PerRun.h"

#include <list>

namespace Engine {

// A started routine, with the routines that it is awaiting.
struct RoutineTask : Owner {
    RoutineTask(const Owner* startedBy, Routine started) : owner(startedBy), routine(std::move(started)) {
        if (routine.handle) Enter(routine.handle);
    }

    bool IsRunning() const { return owner.IsAlive() && current; }

    void Enter(Routine::Handle next) {
        next.promise().task = this;
        next.promise().caller = std::exchange(current, next);
    }

    void Resume() {
        waiting = false;
        // Awaiting another routine leaves `waiting` false, so the loop runs straight on into it
        // within the same frame. When that one is done, its caller is resumed and gets its failure
        // from await_resume.
        while (!waiting && IsRunning()) {
            current.resume();
            if (current.done()) current = current.promise().caller;
        }
        // Null only once the outermost routine has ended; it has no caller to take its failure, so
        // that is thrown here.
        if (!current) Guarded([this] { routine.await_resume(); });
    }

    Lifetime owner;
    Routine routine;
    Routine::Handle current;
    bool waiting = false;
    bool waitsForEndOfFrame = false;
    std::uint64_t waitingSinceFrame = 0;
    float secondsLeft = 0;
};

namespace {

struct Tasks {
    std::list<RoutineTask> all;
};

std::list<RoutineTask>& AllTasks() {
    return PerRun<Tasks>().all;
}

// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr float timeSlack = 1e-4f;

}  // namespace

void Routine::await_suspend(Handle caller) {
    caller.promise().task->Enter(handle);
}

void Routine::await_resume() const {
    if (handle && handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Seconds::await_suspend(Routine::Handle routine) const {
    RoutineTask& task = *routine.promise().task;
    task.waiting = true;
    task.waitingSinceFrame = Time::FrameCount();
    task.secondsLeft = seconds;
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineTask& task = *routine.promise().task;
    task.waiting = task.waitsForEndOfFrame = true;
}

RoutineHandle::RoutineHandle(RoutineTask& started) : task(started) {}

bool RoutineHandle::IsRunning() const {
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (task) task->owner = {};
}

RoutineHandle StartRoutine(const Owner* owner, Routine routine) {
    RoutineTask& task = AllTasks().emplace_back(owner, std::move(routine));
    task.Resume();
    return RoutineHandle{task};
}

void StopRoutines(const Owner* owner) {
    for (RoutineTask& task : AllTasks())
        if (task.owner.Is(owner)) task.owner = {};
}

void ResumeRoutines() {
    for (RoutineTask& task : AllTasks()) {
        // Skipping the frame in which the wait began is what makes Seconds(0) last until the next
        // one.
        if (!task.IsRunning() || task.waitsForEndOfFrame || task.waitingSinceFrame == Time::FrameCount()) continue;
        task.secondsLeft -= Time::Delta();
        if (task.secondsLeft <= timeSlack) task.Resume();
    }
}

void ResumeEndOfFrameRoutines() {
    auto& tasks = AllTasks();
    // The flag is cleared before resuming, so a routine that awaits EndOfFrame again keeps its new
    // flag for the next frame.
    for (RoutineTask& task : tasks)
        if (task.IsRunning() && std::exchange(task.waitsForEndOfFrame, false)) task.Resume();
    tasks.remove_if([](const RoutineTask& task) { return !task.IsRunning(); });
}

void DiscardRoutines() {
    // The list is emptied before its tasks are destroyed, so destructors inside the coroutines
    // never meet a half-cleared list.
    const auto discarded = std::exchange(AllTasks(), {});
}

}  // namespace Engine
