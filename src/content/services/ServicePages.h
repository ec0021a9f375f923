#pragma once

#include "content/kit/Ui.h"

// What each page of the play services puts on its card, which is a column.
namespace Corvane::Content {

void FillLeaderboards(Ui card);
void FillLeaderboard(Ui card, const std::string& leaderboard);
void FillAchievements(Ui card);

}  // namespace Corvane::Content
