#pragma once

#include "messages/OnlineMessages.h"
#include "ui/widgets/NavigationButtons.h"

namespace Corvane {

// Opens the leaderboard of the level in play, or all of them.
class HighscoreBtn : public ButtonAction {
    void OnStart() override;
    void OnClick() override;

    CShowHighscore showHighscore;
};

// Opens the achievements. It is hidden until the play services are offered.
class AchievementBtn : public ButtonAction {
    void OnStart() override;
    void OnClick() override;
};

}  // namespace Corvane
