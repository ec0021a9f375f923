#pragma once

#include <optional>

namespace Engine {

// A process may run the game several times over (tests and tools do), so no static state may outlast a run.

// Calls `reset` at the end of every run. Define one beside the statics that it resets.
struct AtRunEnd {
    explicit AtRunEnd(void (*reset)());
};

// Calls `reset` once, when this run ends; the last one registered goes first.
void OnceAtRunEnd(void (*reset)());

// Called by the application after its scenes are gone.
void EndRun();

// The run's one T: made on first use, destroyed when the run ends.
template <class T> T& PerRun() {
    static std::optional<T> instance;
    if (!instance) {
        instance.emplace();
        OnceAtRunEnd([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace Engine
