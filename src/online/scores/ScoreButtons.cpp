/*
 * Turns clicks on the two buttons into messages, and switches the buttons on and off as
 * NHideGameCenter arrives.
 */
#include "online/scores/ScoreButtons.h"

#include "framework/Messenger.h"
#include "messages/UIMessages.h"

namespace Corvane {
namespace {

void ShowWhileOffered(Component& button) {
    Messenger::AddListener<NHideGameCenter>(
        &button, [&button](const NHideGameCenter& msg) { button.Object().SetActive(!msg.hide); });
}

}  // namespace

void HighscoreBtn::OnStart() {
    ShowWhileOffered(*this);
}

void HighscoreBtn::OnClick() {
    Messenger::Dispatch(showHighscore);
}

void AchievementBtn::OnStart() {
    // The button stays off until a message with hide set to false arrives after this start.
    Object().SetActive(false);
    ShowWhileOffered(*this);
}

void AchievementBtn::OnClick() {
    Messenger::Dispatch(CShowAchievements{});
    Messenger::Dispatch(NGUIButtonClick{});
}

}  // namespace Corvane
