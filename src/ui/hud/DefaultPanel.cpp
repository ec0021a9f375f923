/*
 * Ties the HUD to its level: hidden at creation and on unloading, and shown by way of a CShowPanel
 * message when play begins.
 */
#include "ui/hud/DefaultPanel.h"

#include "framework/Messenger.h"
#include "framework/PlexaTime.h"
#include "messages/LevelMessages.h"
#include "messages/UIMessages.h"
#include "ui/BackButtonManager.h"

namespace Corvane {

void DefaultPanel::OnCreate() {
    // It has to be NewHide, because Hide does nothing in this class.
    Messenger::AddListener<CUnloadLevel>(this, [this](const CUnloadLevel&) { NewHide(); });
    Messenger::AddListener<NPlayLevel>(
        this, [](const NPlayLevel&) { Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::DEFAULT}); });
    NewHide();
}

void DefaultPanel::Focus() {
    BackButtonManager::state = BackButtonManager::State::GAME;
    PlexaTime::Start();
}

}  // namespace Corvane
