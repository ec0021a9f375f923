/*
 * Campaign results flow from game messages to the play services here. Loading a campaign level
 * sets currentLevel, without which no score is submitted; game over reports the score, and both
 * game over and unloading check the achievements. Actions that need a player signed in go through
 * Connect, which signs in first and then runs them. The service's success callbacks write back
 * into the save data, so SubmitAllNewScores can later find and send what is still unmarked.
 * OnSetupComplete has to run before the handlers that read saveData, as it supplies the pointer.
 */
#include "online/scores/HighScoreManager.h"

#include "engine/math/Scalar.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Log.h"
#include "engine/scene/PerRun.h"
#include "framework/D.h"
#include "level/Level.h"
#include "level/save/LevelHelper.h"
#include "level/save/SaveDataManager.h"
#include "messages/ModuleRefs.h"
#include "messages/PrivacyConsent.h"

namespace Corvane::Managers {
namespace {

constexpr auto askedSetting = "AskedGameCenterPermissionFirstTime";
constexpr auto activatedSetting = "GameCenterIsActivated";
constexpr int complete = 100;
constexpr int allStars = 3;

// One level has a leaderboard key unlike its own name: "tornado" becomes "superstorm", and other
// names pass through unchanged.
std::string KeyOf(const std::string& shortName) {
    return shortName == "tornado" ? "superstorm" : shortName;
}

// Undoes KeyOf, because the save data is kept under the level's own name: a score taken for
// "superstorm" is marked under "tornado".
void MarkSubmitted(const std::string& leaderboard, int score) {
    SaveDataManager::SetScoreToSubmitted(leaderboard == KeyOf("tornado") ? "tornado" : leaderboard, score);
}

}  // namespace

HighScoreManager::HighScoreManager() {
    PerRun<Ref<HighScoreManager>>() = this;
    Messenger::AddListener(this, &HighScoreManager::OnSetupComplete);
    Messenger::AddListener(this, &HighScoreManager::OnLevelLoaded);
    Messenger::AddListener(this, &HighScoreManager::OnLevelUnloading);
    Messenger::AddListener(this, &HighScoreManager::OnGameOver);
    Messenger::AddListener(this, &HighScoreManager::OnShowHighscore);
    Messenger::AddListener(this, &HighScoreManager::OnShowAchievements);
}

// Only looks up what the constructor stored and creates nothing, so a manager must have been built
// before the static methods are used.
HighScoreManager* HighScoreManager::instance() {
    return PerRun<Ref<HighScoreManager>>();
}

std::string HighScoreManager::LeaderBoardName(const std::string& passedName) {
    return KeyOf(LevelHelper::GetName(passedName.empty() ? instance()->currentLevel : passedName));
}

void HighScoreManager::ReportScore(std::int64_t score) {
    instance()->SubmitScore(LeaderBoardName(""), static_cast<float>(score));
}

void HighScoreManager::SubmitScore(const std::string& leaderboard, float score) {
    // This is tested again when the call is repeated after a sign-in, so a score whose level was
    // left in the meantime stops here.
    if (currentLevel.empty()) return;
    // An answer shows that the service is there, also for what it has missed.
    if (PlayServices::IsSignedIn()) return Send(leaderboard, score, [this] { SubmitAllNewScores(); });
    D::Log("Trying to submit score, but needs to sign in first");
    ConnectThen([this, leaderboard, score] { SubmitScore(leaderboard, score); });
}

void HighScoreManager::Send(const std::string& leaderboard, float score, const std::function<void()>& onTaken) {
    const std::string id = LevelHelper::GetGooglePlayName(leaderboard, false);
    // The same whole number is reported and marked, so 1234.9 goes out and is recorded as 1234.
    const int whole = FloorToInt(score);
    Log::Info("Will report score for " + id);
    PlayServices::ReportScore(whole, id, this, [leaderboard, whole, onTaken](bool success) {
        if (!success) return;
        // Marking comes before onTaken, which may be SubmitAllNewScores: in the other order that
        // would find this score still unmarked and send it again.
        MarkSubmitted(leaderboard, whole);
        if (onTaken) onTaken();
    });
}

void HighScoreManager::SubmitAllNewScores() {
    if (!PlayServices::IsSignedIn()) return;
    for (const auto& [name, record] : SaveDataManager::GetScoreData()) {
        if (name.empty()) continue;
        const auto& [best, last] = record;
        // These sendings pass no onTaken, so a batch does not start another one when its scores
        // are taken.
        if (!best.isSubmitted) Send(KeyOf(name), best.score);
        // Keeps one result from going out twice. With best and last both 900 and unsubmitted, only
        // the best is sent; with a best of 900 and a last of 700, both unsubmitted, two reports go
        // out.
        const bool wentAsBest = !best.isSubmitted && last.score == best.score;
        if (!last.isSubmitted && !wentAsBest) Send(KeyOf(name), Round(last.score));
    }
}

void HighScoreManager::CheckAchievements() {
    if (!PlayServices::IsSignedIn()) return;
    const int stars = SaveDataManager::GetTotalStars();
    // Groups are numbered from 1 in the order of their costs. With costs of 5, 20 and 40, a total
    // of 25 stars would give "g1" and "g2". Groups reached earlier come up again each time, and
    // GiveAchievement skips those already recorded.
    for (int group = 1; const int cost : SaveDataManager::levelGroupCosts) {
        if (stars >= cost) GiveAchievement("g" + std::to_string(group));
        ++group;
    }

    const SaveDataManager::Results& results = SaveDataManager::GetScoreData();
    // Fewer results than listed levels ends the check here, which holds back "three_stars" as well
    // as "completed".
    if (results.size() < saveData->LevelList().size()) return;
    GiveAchievement("completed");
    if (std::ranges::all_of(results, [](const auto& result) { return result.second.best.stars >= allStars; }))
        GiveAchievement("three_stars");
}

void HighScoreManager::GiveAchievement(const std::string& id) {
    if (!PlayServices::IsSignedIn()) {
        // After a successful sign-in the method starts over; after a failed one the achievement
        // waits for the next CheckAchievements.
        return Connect([this, id](bool success) {
            if (success) GiveAchievement(id);
        });
    }
    D::Log("Giving achievement: " + id);
    const std::string gotSetting = "GotAchievement-" + id;
    if (IsSet(gotSetting)) return;
    const std::string serviceId = LevelHelper::GetGooglePlayName(id, false);
    Log::Info("Will report progress for " + serviceId);
    PlayServices::ReportProgress(serviceId, complete, this, [this, gotSetting](bool success) {
        // Stored only on success, so a report that failed is repeated at the next check, while one
        // that was taken is stopped by the test above.
        if (success) saveData->SetUserSetting(gotSetting, "true");
    });
}

// Without consent the callback gets false at once and no sign-in is tried. On success
// OnPlayerConnected runs before the callback, so the unsent scores go out ahead of the caller's
// own action.
void HighScoreManager::Connect(const PlayServices::Result& callback) {
    const auto finish = [this, callback](bool success) {
        if (success) OnPlayerConnected();
        callback(success);
    };
    if (!PrivacyConsent::IsGiven()) return finish(false);
    PlayServices::IsSignedIn() ? finish(true) : PlayServices::SignIn(this, finish);
}

void HighScoreManager::ConnectThen(const std::function<void()>& action) {
    Connect([action](bool success) { success ? action() : D::Err("Could not connect to game service"); });
}

// Unlike Connect it has no caller to answer, so it stops the activity indicator itself when the
// sign-in fails; on success OnPlayerConnected does that.
void HighScoreManager::AcitvateGameCenter() {
    if (!PrivacyConsent::IsGiven()) return;
    PlayServices::SignIn(this,
                         [this](bool success) { success ? OnPlayerConnected() : Dialogs::StopActivityIndicator(); });
}

void HighScoreManager::OnPlayerConnected() {
    saveData->SetUserSetting(activatedSetting, "true");
    SubmitAllNewScores();
    Dialogs::StopActivityIndicator();
}

void HighScoreManager::AskToSignIn() {
    PrivacyConsent::WhenGiven(this, [this] {
        // Stored before the sign-in has an outcome, so a player who declines is not asked again by
        // OnSetupComplete or OnGameOver.
        saveData->SetUserSetting(askedSetting, "true");
        AcitvateGameCenter();
    });
}

bool HighScoreManager::IsSet(const std::string& setting) const {
    return saveData->GetSettingBool(setting, false);
}

void HighScoreManager::OnSetupComplete(const NSetupComplete& msg) {
    saveData = msg.modules->saveData;
    Messenger::Dispatch(NHideGameCenter{.hide = false});
    if (!IsSet(activatedSetting) && !IsSet(askedSetting)) AskToSignIn();
}

// The editor's draft and the demo have file names too.
void HighScoreManager::OnLevelLoaded(const NLevelLoaded& msg) {
    // A level without an index leaves currentLevel as it is, which relies on the unloading of the
    // level before to have emptied it.
    if (saveData->IndexOf(msg.level->fileName)) currentLevel = msg.level->fileName;
}

void HighScoreManager::OnLevelUnloading(const NLevelUnloading& /*msg*/) {
    // Reads and empties the name in one step, so the check runs once for a campaign level and not
    // at all for other levels.
    if (!std::exchange(currentLevel, {}).empty()) CheckAchievements();
}

void HighScoreManager::OnGameOver(const NGameOver& msg) {
    if (currentLevel.empty()) return;
    D::Log(":::" + currentLevel);
    // The first game over of a player never asked leads to the sign-in instead of a report. The
    // score is then left to SubmitAllNewScores, which sends it from the save data once the player
    // is connected.
    if (!IsSet(askedSetting)) return AskToSignIn();
    ReportScore(RoundToInt(msg.score));
    CheckAchievements();
}

void HighScoreManager::OnShowHighscore(const CShowHighscore& /*msg*/) {
    if (!IsSet(activatedSetting)) {
        Dialogs::StopActivityIndicator();
        // This request only signs the player in; no leaderboard opens after it.
        AcitvateGameCenter();
    } else if (!PlayServices::IsSignedIn()) {
        D::Log("Not signed in, will try init");
        // Enters the handler again once signed in, which then chooses between the level's
        // leaderboard and the full list.
        ConnectThen([this] { OnShowHighscore({}); });
    } else if (currentLevel.empty()) {
        D::Log("Show global highscore");
        PlayServices::ShowLeaderboards();
    } else {
        D::Log("Show highscore for level " + LeaderBoardName(""));
        const std::string id = LevelHelper::GetGooglePlayName(LeaderBoardName(""), false);
        Log::Info("Will show leaderboard for " + id);
        PlayServices::ShowLeaderboard(id);
    }
}

void HighScoreManager::OnShowAchievements(const CShowAchievements& /*msg*/) {
    if (PlayServices::IsSignedIn()) return PlayServices::ShowAchievements();
    D::Log("Not signed in, will try init");
    ConnectThen(PlayServices::ShowAchievements);
}

}  // namespace Corvane::Managers
