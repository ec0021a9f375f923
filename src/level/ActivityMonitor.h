#pragma once

#include "framework/Messenger.h"
#include "messages/InputMessages.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

#include <functional>

namespace Corvane::Utils {

// Notices a level that nobody has touched for a while, as on a device at an exhibition. It counts while the game is
// paused too, and sleeps for good unless the default data sets an idle time.
class ActivityMonitor : public Listener {
public:
    ActivityMonitor();

    // What to do about it, at most once for each load.
    ActivityMonitor& OnInactive(std::function<void()> action);

private:
    void OnDefaultDataLoaded(const NDefaultDataLoaded& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    template <class Touch> void OnTouch(const Touch& msg);
    void Update();

    std::function<void()> onInactive = [] {};
    float returnToMenuSeconds = 0;
    float inactiveTime = 0;  // When the board was last touched.
    bool didTimeout = false;
};

}  // namespace Corvane::Utils
