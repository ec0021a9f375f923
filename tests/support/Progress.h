#pragma once

#include "content/map/Atlas.h"
#include "framework/Messenger.h"
#include "level/save/SaveDataManager.h"
#include "messages/UIMessages.h"

namespace Corvane::Testing {

// Records a win for each of the campaign's levels from `first` on (counted from 1), as the game-over card would.
inline void RecordWins(int first, const std::vector<int>& stars) {
    const std::vector<std::string> levels = Content::CampaignLevels();
    for (const int won : stars) {
        SaveDataManager::UpdateScoreData(levels.at(first++ - 1), {.time = 10, .score = 1000, .stars = won});
    }
}

inline void EnterMenu() {
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU});
}

}  // namespace Corvane::Testing
