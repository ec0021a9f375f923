/*
 * Brings a component's callbacks in line with its object's state. Refresh can be called
 * repeatedly, because each flag is exchanged before its callback runs and an unchanged state
 * returns early. Finish closes the life for good, after which Refresh does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Faults.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enable) {
    // Before the component is attached only the flag is kept, as there is no object to compare
    // with.
    if (std::exchange(enabled, enable) != enable && object) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy()) return {};
    hasRoutines = true;
    return Engine::StartRoutine(this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) Engine::StopRoutines(this);
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

void Component::Refresh() {
    if (finished || !object->built) return;
    if (!object->ActiveInHierarchy())
        StopRoutines();
    else if (!std::exchange(created, true))
        Guarded([this] { OnCreate(); });

    // Read after OnCreate, which may switch its own object off.
    const bool shouldRun = enabled && object->ActiveInHierarchy();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun) World::Get().Enlist(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    StopRoutines();
    // OnDisable is skipped for a component that is not running, and OnDestroy for one never
    // created.
    if (std::exchange(running, false)) Guarded([this] { OnDisable(); });
    if (created) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
