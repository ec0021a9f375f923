#pragma once

#include "messages/LevelMessages.h"

#include <variant>

// Advertisements, leaderboards and achievements.
namespace Corvane {

// What can wait for an advertisement to end.
using DeferredMessage = std::variant<CPlayLevel, CLoadLevel>;

struct CShowAd {
    DeferredMessage nextMessage{};
};

struct CShowHighscore {};

struct CShowAchievements {};

struct NHideGameCenter {
    bool hide = false;
};

}  // namespace Corvane
