/*
 * Measures the time since the last touch at each update of a loaded level and runs the action once
 * it exceeds the limit. At first only the default data is listened for; the other listeners are
 * added if it sets a positive time. A loaded level then hooks up Update, restarts the clock and
 * rearms the action, and unloading unhooks it.
 */
#include "level/ActivityMonitor.h"

#include "engine/platform/Time.h"
#include "level/DefaultData.h"
#include "level/LevelManager.h"

namespace Corvane::Utils {

ActivityMonitor::ActivityMonitor() {
    Messenger::AddListener(this, &ActivityMonitor::OnDefaultDataLoaded);
}

ActivityMonitor& ActivityMonitor::OnInactive(std::function<void()> action) {
    onInactive = std::move(action);
    return *this;
}

template <class Touch> void ActivityMonitor::OnTouch(const Touch& /*msg*/) {
    inactiveTime = Time::Now();
}

void ActivityMonitor::OnDefaultDataLoaded(const NDefaultDataLoaded& msg) {
    returnToMenuSeconds = msg.data->returnToMenuSeconds;
    if (returnToMenuSeconds <= 0) return;
    Messenger::AddListener(this, &ActivityMonitor::OnLevelUnloading);
    Messenger::AddListener(this, &ActivityMonitor::OnLevelLoaded);
    Messenger::AddListener(this, &ActivityMonitor::OnTouch<NPointerDown>);
    Messenger::AddListener(this, &ActivityMonitor::OnTouch<NPointerUp>);
}

void ActivityMonitor::OnLevelLoaded(const NLevelLoaded& msg) {
    msg.levelManager->OnUpdate.Add(this, [this] { Update(); });
    inactiveTime = Time::Now();
    didTimeout = false;
}

// Not on the unload command: the editor leaves its level without one.
void ActivityMonitor::OnLevelUnloading(const NLevelUnloading& msg) {
    msg.levelManager->OnUpdate.Remove(this);
}

void ActivityMonitor::Update() {
    if (didTimeout || Time::Now() - inactiveTime <= returnToMenuSeconds) return;
    // Set before the call, so that an action that throws is not run again at the next update.
    didTimeout = true;
    onInactive();
}

}  // namespace Corvane::Utils
