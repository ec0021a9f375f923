#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Messenger.h"
#include "level/events/BreakDownEvents.h"
#include "messages/LevelMessages.h"

namespace Assets::Scripts::EventSystem::Events {

// A tornado that crosses a row or a column of cells, breaks what stands on each, and blows itself out.
class TornadoEvent final : public EventBase, public IUpdateableEvent, public Listener {
public:
    void Init(ModuleRefs& registry, const std::shared_ptr<TimeLineEntry>& entry) override;
    // One that is still under way starts over.
    void Activate() override;
    void Update(float deltaTime) override;
    void Describe(JsonFields& fields);

    Point fromTile;
    Point toTile;
    float tornadoDuration = 5;  // From the first cell to the last.
    float BreakdownDuration = defaultRepairTime;

private:
    bool IsInLine() const { return fromTile.x == toTile.x || fromTile.y == toTile.y; }
    void OnLevelUnloading(const NLevelUnloading& /*msg*/) { StopTornado(); }
    Routine BlowOut();
    void StopTornado();

    Ref<SceneObject> tornado;
    RoutineHandle blowingOut;
    Vec3 deltaPosition;  // Per second.
    Point step;
    Point currentTile;
    float interval = 0;
    float timer = 0;
    bool tornadoDone = false;
};

}  // namespace Assets::Scripts::EventSystem::Events
