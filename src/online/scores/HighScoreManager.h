#pragma once

#include "engine/platform/PlayServices.h"
#include "framework/Messenger.h"
#include "messages/OnlineMessages.h"
#include "messages/StartupMessages.h"

namespace Corvane::Managers {

// Sends the campaign's scores to their leaderboards and turns stars into achievements. A result counts as submitted
// only once the service has taken it; the rest is sent when the service next answers. Nobody is signed in before the
// terms are accepted.
class HighScoreManager : public Listener {
public:
    HighScoreManager();

    static HighScoreManager* instance();
    // The leaderboard key for a level's file name; the empty name stands for the level in play.
    static std::string LeaderBoardName(const std::string& passedName);
    // For the level in play.
    static void ReportScore(std::int64_t score);

    void SubmitScore(const std::string& leaderboard, float score);
    void SubmitAllNewScores();
    void CheckAchievements();
    void GiveAchievement(const std::string& id);

    void Connect(const PlayServices::Result& callback);
    void AcitvateGameCenter();
    void OnPlayerConnected();

private:
    void OnSetupComplete(const NSetupComplete& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnGameOver(const NGameOver& msg);
    void OnShowHighscore(const CShowHighscore& msg);
    void OnShowAchievements(const CShowAchievements& msg);

    void AskToSignIn();
    void ConnectThen(const std::function<void()>& action);
    void Send(const std::string& leaderboard, float score, const std::function<void()>& onTaken = {});
    bool IsSet(const std::string& setting) const;

    SaveDataManager* saveData = nullptr;
    // The file name of the campaign level in play; empty for any other level.
    std::string currentLevel;
};

}  // namespace Corvane::Managers
