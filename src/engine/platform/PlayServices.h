#pragma once

#include "engine/scene/Event.h"

#include <cstdint>
#include <optional>
#include <string>

// The store's services for players: signing in, leaderboards and achievements. On a desktop there is one local player,
// named by the deployment setting "playerName", whose results are kept with the stored settings. While the setting
// "playServicesReachable" is false, every request fails.
namespace Engine::PlayServices {

// Called once, after the request has returned, unless its owner has ended by then.
using Result = std::function<void(bool success)>;

void Activate();
bool IsActive();

void SignIn(const Owner* owner, Result result);
bool IsSignedIn();
// Empty when the player has no name, or the services are neither active nor signed in to.
std::string LocalUserName();

// These fail without a sign-in and for the empty id. The service keeps the highest value that it was told.
void ReportScore(std::int64_t score, const std::string& leaderboard, const Owner* owner, Result result);
void ReportProgress(const std::string& achievement, int percent, const Owner* owner, Result result);

void ShowLeaderboards();
void ShowLeaderboard(const std::string& leaderboard);
void ShowAchievements();

// For whoever draws the services' screens.
struct Page {
    enum class Kind { Leaderboards, Leaderboard, Achievements };

    Kind kind;
    std::string leaderboard{};
};

const std::optional<Page>& OpenPage();
void ClosePage();
// Another page is open, or none, or a report has arrived.
Event<>& Changed();
std::optional<std::int64_t> BestScore(const std::string& leaderboard);
bool IsUnlocked(const std::string& achievement);

}  // namespace Engine::PlayServices
