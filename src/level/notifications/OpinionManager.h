#pragma once

#include "framework/Messenger.h"
#include "messages/LevelMessages.h"
#include "messages/UIMessages.h"

namespace Corvane::Managers {

// Lets a house say what it thinks of the grid, now and then, while the player leaves the board alone.
class OpinionManager : public Listener {
public:
    // A run of text ids.
    struct Lines {
        int first;
        int count;
    };

    static constexpr Lines negativeOpinions{2017, 9};
    static constexpr Lines positiveOpinions{2026, 6};
    // Seconds of game time: the quiet before the first opinion, and the wait from one to the next.
    static constexpr float inactiveTime = 2;
    static constexpr float intervalTime = 10;

    OpinionManager();

private:
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelBeforeUnloading(const NLevelBeforeUnloading& msg);
    void OnNotificationShow(const NNotificationShow& msg);
    void OnNotificationClose(const NNotificationClose& msg);
    template <class... Activities> void ResetInactivityOn();

    void Update();
    void Speak(INotificationWindow& window, Lines lines);
    void CloseOpinion() const;
    void ForgetSpeaker();
    bool IsBalanced(IGameEntityBehaviour& house) const;

    ModuleRefs* modules = nullptr;
    float timer = inactiveTime;
    bool shouldShow = false;
    Ref<IGameEntityBehaviour> currentBehaviour;  // The house that spoke last.
    EntityNotificationType currentType = EntityNotificationType::NONE;
};

}  // namespace Corvane::Managers
