/*
 * Puts a vote before the result of a community level: game over opens this panel, and either
 * button goes through Vote to the game-over card.
 */
#include "ui/panels/VotePanel.h"

#include "engine/canvas/Button.h"
#include "level/LevelManager.h"
#include "messages/LevelResponseData.h"
#include "messages/ModuleRefs.h"
#include "messages/UIMessages.h"

namespace Corvane {

void VotePanel::OnStart() {
    Messenger::AddListener<NSetupComplete>(this, [this](const NSetupComplete& msg) { modules = msg.modules; });
    Messenger::AddListener(this, &VotePanel::OnGameOver);
    PositiveButton->onClick.Add(this, [this] { OnPositiveClick(); });
    NegativeButton->onClick.Add(this, [this] { OnNegativeClick(); });
}

void VotePanel::OnGameOver(const NGameOver& /*msg*/) {
    if (modules->level->ComunityLevel()) Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::VOTE});
}

void VotePanel::Vote(const std::string& vote) {
    // Without response data no vote is raised, but the card still follows. GameOverPanel fills its
    // labels on the same NGameOver, so here it only has to be shown.
    if (const auto level = modules->level->ComunityLevelResponseData()) onVote(level->hash, vote);
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::GAME_OVER});
}

}  // namespace Corvane
