/*
 * Leaves a level for the menu by messages, and switches a card's buttons on and off; at creation
 * only Menu is left on, and the card's own panel turns on the others it wants.
 */
#include "ui/panels/MenuButtons.h"

#include "framework/Messenger.h"
#include "messages/LevelMessages.h"
#include "messages/UIMessages.h"

namespace Corvane {

void MenuButtons::GotoMenuDel() {
    Messenger::Dispatch(NGUIButtonClick{});
    Messenger::Dispatch(CUnloadLevel{});
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU});
}

void MenuButtons::SetShown(Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

void MenuButtons::OnCreate() {
    SetShown(Menu, true);
    // SetShown skips a null entry, so a card need not fill in the whole list.
    for (Button* button : {Restart, Retry, Sound, Highscore, Next, Start, Continue, Editor}) SetShown(button, false);
}

}  // namespace Corvane
