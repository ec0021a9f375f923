/*
 * Turns a press of the back key into one action, chosen by a static state that the screens set and
 * that Update only reads.
 */
#include "ui/BackButtonManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayServices.h"
#include "engine/scene/PerRun.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"
#include "ui/panels/MenuButtons.h"

namespace Corvane {

BackButtonManager::State BackButtonManager::state = State::MENU;

namespace {
// A static would otherwise carry the last screen's state into the next run.
const AtRunEnd resetState{[] { BackButtonManager::state = BackButtonManager::State::MENU; }};
}

void BackButtonManager::Update() {
    // An open alert or services page keeps the press from also quitting or changing panels behind
    // it.
    if (!Input::KeyDown(Key::Back) || Dialogs::OpenAlert() || PlayServices::OpenPage()) return;
    switch (state) {
    case State::MENU: Application::Get().Quit(); break;
    case State::GAME: Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU_PAUSE}); break;
    case State::PAUSE:
    case State::START:
    case State::END:
    case State::LANGUAGE: MenuButtons::GotoMenuDel(); break;
    }
}

}  // namespace Corvane
