#pragma once

namespace Corvane::Content {

// Draws the pages of the play services over all panels: the leaderboards, one of them, or the achievements.
void BuildServicesScreen();

}  // namespace Corvane::Content
