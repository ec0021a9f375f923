#pragma once

#include "framework/Messenger.h"
#include "level/events/EventBase.h"
#include "level/events/ICameraFocus.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

#include <vector>

namespace Corvane::Managers {

// Arms a level's time line and triggers, and ticks the time line and the events that go on for a while. It joins the
// update chain ahead of the score, so the time line sees the progress of the frame before.
class EventManager : public Listener {
public:
    explicit EventManager(const ICameraFocus* camera = nullptr);

    // Both take effect within the next tick: an addition before the events' turn, a removal after it. An event that
    // is added while it is still listed stays, and is ticked once.
    void AddToUpdate(IUpdateableEvent& event);
    void RemoveFromUpdate(IUpdateableEvent& event);

    static bool HasNotificationEvent(const std::vector<std::shared_ptr<TimeLineEntry>>& entries);

    // None when the game has no camera.
    const ICameraFocus* Camera() const { return cameraFocus; }

private:
    void OnLevelLoading(const NLevelLoading& msg);
    void Clear(const NLevelUnloading& msg);
    void OnSetupComplete(const NSetupComplete& msg);
    void Disarm();
    void Update();

    const ICameraFocus* cameraFocus;
    ModuleRefs* modules = nullptr;
    std::shared_ptr<Level> level;
    std::vector<IUpdateableEvent*> _activeEvents;
    std::vector<IUpdateableEvent*> _toAdd;
    std::vector<IUpdateableEvent*> _toRemove;
};

}  // namespace Corvane::Managers
