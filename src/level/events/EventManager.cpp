/*
 * Arms a level when it loads, ticks it from the level manager's update chain and disarms it when
 * it unloads. Each tick first lets the time line fire, then merges the events waiting in _toAdd,
 * updates the active ones and lastly takes out those in _toRemove. The setup message has to arrive
 * before a level loads, because arming and disarming both go through modules.
 */
#include "level/events/EventManager.h"

#include "framework/PlexaTime.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/events/MessageTrigger.h"
#include "level/events/SimpleEvents.h"
#include "messages/ModuleRefs.h"

namespace Corvane::Managers {

EventManager::EventManager(const ICameraFocus* camera) : cameraFocus(camera) {
    Messenger::AddListener(this, &EventManager::OnLevelLoading);
    Messenger::AddListener(this, &EventManager::Clear);
    Messenger::AddListener(this, &EventManager::OnSetupComplete);
}

void EventManager::OnSetupComplete(const NSetupComplete& msg) {
    modules = msg.modules;
}

void EventManager::OnLevelLoading(const NLevelLoading& msg) {
    // Two loads in a row must not leave the earlier level's triggers and events armed.
    Disarm();
    level = msg.level->shared_from_this();
    level->timeLine.Init(*modules);
    for (const auto& trigger : level->events) trigger->Init(*modules);
    msg.levelManager->OnUpdate.Add(this, [this] { Update(); });
}

void EventManager::Clear(const NLevelUnloading& /*msg*/) {
    Disarm();
}

void EventManager::Disarm() {
    _activeEvents.clear();
    _toAdd.clear();
    _toRemove.clear();
    modules->level->OnUpdate.Remove(this);
    if (!level) return;
    for (const auto& trigger : level->events) trigger->Dispose();
    level.reset();
}

void EventManager::AddToUpdate(IUpdateableEvent& event) {
    // A restarted tornado asks for its removal and then its addition in one go; the pending
    // removal would otherwise drop it again.
    std::erase(_toRemove, &event);
    _toAdd.push_back(&event);
}

void EventManager::RemoveFromUpdate(IUpdateableEvent& event) {
    if (level) _toRemove.push_back(&event);
}

void EventManager::Update() {
    level->timeLine.Update();

    for (IUpdateableEvent* event : _toAdd) {
        if (std::ranges::count(_activeEvents, event) == 0) _activeEvents.push_back(event);
    }
    _toAdd.clear();
    for (IUpdateableEvent* event : _activeEvents) event->Update(PlexaTime::deltaTime());
    // An event may ask for its own removal during the loop above, where erasing would invalidate
    // the iteration.
    for (IUpdateableEvent* event : _toRemove) std::erase(_activeEvents, event);
    _toRemove.clear();
}

bool EventManager::HasNotificationEvent(const std::vector<std::shared_ptr<TimeLineEntry>>& entries) {
    // The cast turns a null event into null, so empty slots do not count.
    const auto isNotification = [](const auto& event) {
        return dynamic_cast<const NotificationAtEntityEvent*>(event.get()) != nullptr;
    };
    return std::ranges::any_of(
        entries, [&](const auto& entry) { return entry && std::ranges::any_of(entry->Events(), isNotification); });
}

}  // namespace Corvane::Managers
