/*
 * A click travels from the Button to the OnClick of the action beside it, which turns it into
 * messages. The senders hold no link to whoever carries the job out.
 */
#include "ui/widgets/NavigationButtons.h"

#include "engine/canvas/Button.h"
#include "framework/Messenger.h"
#include "messages/EntityMessages.h"
#include "messages/OnlineMessages.h"
#include "messages/UIMessages.h"

namespace Corvane {

void ButtonAction::OnCreate() {
    // A subclass that overrides OnCreate has to call this one, or its button's clicks never reach
    // OnClick.
    if (auto* button = GetComponent<Button>()) button->onClick.Add(this, [this] { OnClick(); });
}

void ButtonClickSound::OnClick() {
    Messenger::Dispatch(NGUIButtonClick{});
}

void BtnDefaultPanel::OnClick() {
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::DEFAULT});
}

void GotoMenuBtn::OnClick() {
    Messenger::Dispatch(CUnloadLevel{});
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU});
}

void ReloadLevelBtn::OnClick() {
    Messenger::Dispatch(CLoadLevel{.type = GenericStatus::CURRENT, .showPauseMenu = false});
}

void DeselectBtn::OnClick() {
    Messenger::Dispatch(CDeselectEntity{});
}

void SelectBtn::OnClick() {
    // The listener is added once at creation, whatever the component's state is later, so that
    // state is asked for at the click.
    if (Enabled()) Messenger::Dispatch(CSelectEntity{.entity = entity});
}

void TapAction::OnPointerClick(PointerEventData& /*data*/) {
    // A button on the object gets the same tap, and once is enough.
    if (!GetComponent<Button>()) OnClick();
}

void CommunityBtn::OnClick() {
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::COMMUNITY});
}

void EditorBtn::OnClick() {
    Messenger::Dispatch(COpenLevelEditor{});
}

void BtnShowAd::OnClick() {
    // Either way the command for what comes next travels inside the ad message instead of being
    // sent here. Unlike ReloadLevelBtn, the reload leaves showPauseMenu at its default.
    if (nextPanel == NextPanel::GAME) {
        Messenger::Dispatch(CShowAd{CPlayLevel{}});
    } else {
        Messenger::Dispatch(CShowAd{CLoadLevel{.type = GenericStatus::CURRENT}});
    }
}

}  // namespace Corvane
