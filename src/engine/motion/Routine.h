#pragma once

#include "engine/scene/Owner.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace Engine {

struct RoutineTask;

// Work that spans frames, written as a coroutine. It awaits Seconds, NextFrame, EndOfFrame, Until or another Routine.
// Take parameters by value, and do not make one from a lambda with captures: both would be gone when it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Awaiting a routine runs it to its end; what it throws is thrown on in the caller.
    bool await_ready() const { return !handle; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

// Waits at least one frame, and until that much frame time has passed.
struct Seconds : std::suspend_always {
    explicit Seconds(float length) : seconds(length) {}
    void await_suspend(Routine::Handle routine) const;
    float seconds;
};

struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

// Resumes when this frame has been drawn.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

// Goes on at once if the condition holds, and otherwise asks it once a frame.
template <class Condition> Routine Until(Condition condition) {
    while (!condition()) co_await NextFrame();
}

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& started);

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RoutineTask> task;
};

// Runs the routine up to its first wait now, and from there in the frame loop for as long as the owner exists.
RoutineHandle StartRoutine(const Owner* owner, Routine routine);
void StopRoutines(const Owner* owner);

// The frame loop's side.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();
void DiscardRoutines();

}  // namespace Engine
