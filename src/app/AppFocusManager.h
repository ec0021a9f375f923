#pragma once

#include "engine/scene/Component.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"
#include "ui/BackButtonManager.h"

namespace Corvane {

// Puts the pause menu in front of a level in play when the player leaves the game or comes back to it.
class AppFocusManager : public Component {
    void OnApplicationFocus(bool focused) override {
        if (focused) PauseLevel();
    }
    void OnApplicationPause(bool suspended) override {
        if (suspended) PauseLevel();
    }

    static void PauseLevel() {
        if (BackButtonManager::state != BackButtonManager::State::GAME) return;
        Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU_PAUSE});
    }
};

}  // namespace Corvane
