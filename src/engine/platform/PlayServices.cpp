/*
 * Keeps the sign-in state and the open page per run, and the best scores and achievement progress
 * in Settings. Sign-ins and reports give their result through DelayedCall. Scores and progress
 * share Report, which stores nothing unless the player is signed in and the service is reachable.
 * Changed is raised when a page is opened or closed and when a reported value is stored.
 */
#include "engine/platform/PlayServices.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Settings.h"
#include "engine/scene/PerRun.h"

#include <charconv>

namespace Engine::PlayServices {
namespace {

constexpr int complete = 100;
// The prefixes keep a leaderboard and an achievement with the same id apart.
constexpr auto scores = "playServices.score.";
constexpr auto achievements = "playServices.achievement.";

struct Service {
    bool active = false;
    bool signedIn = false;
    std::optional<Page> page;
    Event<> changed;
};

bool IsReachable() {
    return Deployment::GetBool("playServicesReachable", true);
}

// Kept as text, since a stored number has only 32 bits.
std::optional<std::int64_t> Kept(const std::string& key) {
    const std::string text = Settings::GetString(key);
    std::int64_t value = 0;
    // Missing or unreadable text gives nothing, and so does a number too large for 64 bits.
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    return isNumber ? std::optional(value) : std::nullopt;
}

bool KeepHighest(const std::string& key, std::int64_t value) {
    // With 900 kept, a report of 700 stores 900 again. Without a kept value the new one stands,
    // even below zero.
    Settings::SetString(key, std::to_string(std::max(value, Kept(key).value_or(value))));
    Changed()();
    return Settings::Save();
}

void Report(const char* table, const std::string& id, std::int64_t value, const Owner* owner, Result result) {
    DelayedCall(owner, 0, [table, id, value, result = std::move(result)] {
        // Checked when the delayed call runs, from left to right, so KeepHighest is reached only
        // once the other conditions hold. A value below the kept one can still succeed, since the
        // result is that of saving.
        result(IsSignedIn() && IsReachable() && !id.empty() && KeepHighest(table + id, value));
    });
}

void Show(std::optional<Page> page) {
    PerRun<Service>().page = std::move(page);
    Changed()();
}

}  // namespace

void Activate() {
    PerRun<Service>().active = true;
}

bool IsActive() {
    return PerRun<Service>().active;
}

void SignIn(const Owner* owner, Result result) {
    DelayedCall(owner, 0, [result = std::move(result)] {
        // Signing in while the service is unreachable also ends an earlier sign-in.
        PerRun<Service>().signedIn = IsReachable();
        result(IsSignedIn());
    });
}

bool IsSignedIn() {
    return PerRun<Service>().signedIn;
}

std::string LocalUserName() {
    return IsActive() || IsSignedIn() ? Deployment::GetString("playerName") : "";
}

void ReportScore(std::int64_t score, const std::string& leaderboard, const Owner* owner, Result result) {
    Report(scores, leaderboard, score, owner, std::move(result));
}

void ReportProgress(const std::string& achievement, int percent, const Owner* owner, Result result) {
    Report(achievements, achievement, percent, owner, std::move(result));
}

void ShowLeaderboards() {
    Show(Page{Page::Kind::Leaderboards});
}

void ShowLeaderboard(const std::string& leaderboard) {
    Show(Page{Page::Kind::Leaderboard, leaderboard});
}

void ShowAchievements() {
    Show(Page{Page::Kind::Achievements});
}

const std::optional<Page>& OpenPage() {
    return PerRun<Service>().page;
}

void ClosePage() {
    Show(std::nullopt);
}

Event<>& Changed() {
    return PerRun<Service>().changed;
}

std::optional<std::int64_t> BestScore(const std::string& leaderboard) {
    return Kept(scores + leaderboard);
}

bool IsUnlocked(const std::string& achievement) {
    // An empty optional compares below any number, so an achievement without a kept value is
    // locked.
    return Kept(achievements + achievement) >= complete;
}

}  // namespace Engine::PlayServices
