#pragma once

#include "engine/scene/Event.h"
#include "messages/LevelMessages.h"
#include "ui/UIPanel.h"

namespace Corvane {

// Asks for a vote on a community level before its result is shown. It has to come after the game-over panel in the
// scene, so that it has the last word on which of them is shown.
class VotePanel : public UIPanel {
public:
    void OnGameOver(const NGameOver& msg);
    void OnPositiveClick() { Vote("1"); }
    void OnNegativeClick() { Vote("0"); }

    Ref<Button> PositiveButton;
    Ref<Button> NegativeButton;
    // The level's hash and the vote, as the backend wants them.
    Event<const std::string&, const std::string&> onVote;

private:
    void OnStart() override;
    void Vote(const std::string& vote);

    ModuleRefs* modules = nullptr;
};

}  // namespace Corvane
