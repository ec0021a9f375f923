#include "engine/platform/PlayServices.h"

#include "engine/canvas/Text.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "level/save/LevelHelper.h"
#include "online/scores/HighScoreManager.h"
#include "play/script/PlaySession.h"
#include "support/LogCapture.h"
#include "support/Progress.h"
#include "support/SampleUpload.h"

#include <gmock/gmock.h>
#include <set>

namespace Corvane::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

struct PlayServicesTest : testing::Test {
    static constexpr auto first = "01_01_grunnleggende";
    static constexpr auto second = "01_02_tovara";

    PlayServicesTest() { game.Start(); }

    static void EndWith(float score, int stars = 1) {
        Messenger::Dispatch(NGameOver{.stars = stars, .score = score, .time = 60, .status = GenericStatus::WON});
    }
    void Win(const std::string& level, float score, int stars = 1) {
        game.Load(level);
        EndWith(score, stars);
        game.Wait(1);
    }
    void Leave() {
        LevelManager::ReturnToMenu();
        game.Wait(1);
    }
    static void SetReachable(bool reachable) { Deployment::Set("playServicesReachable", reachable ? "true" : "false"); }
    static std::int64_t OnBoard(const std::string& level) {
        return PlayServices::BestScore(LevelHelper::GetGooglePlayName(level, false)).value_or(-1);
    }
    static std::pair<bool, bool> Submitted(const std::string& level) {
        const auto [best, last] = SaveDataManager::GetLevelScore(level);
        return {best.isSubmitted, last.isSubmitted};
    }
    static std::string Reads(const std::string& path) {
        const SceneObject* label = Scenes::Find(path);
        return label ? label->GetComponent<Text>()->GetText() : "nothing";
    }

    Support::LogCapture log;
    Play::PlaySession game{{.player = "<b>Ada"}};
};

TEST_F(PlayServicesTest, AWinShowsOnItsLeaderboardAndBackClosesOnlyThat) {
    Win(first, 12346.5f);
    game.TapUi("GameOverPanel/Card/Buttons/Highscore");
    EXPECT_EQ(Reads("Page/Card/Entry/Player") + ": " + Reads("Page/Card/Entry/Score"), "<b>Ada: 12 346");
    EXPECT_FALSE(game.CanTouch("GameOverPanel/Card/Buttons/Menu"));
    game.Back();
    EXPECT_FALSE(PlayServices::OpenPage());
    EXPECT_EQ(game.Panel(), UIPanelType::GAME_OVER);

    Win(first, 500);
    game.Restart();
    game.Start();
    game.TapUi("Menu/Tools/Highscore");
    EXPECT_EQ(Reads("Content/01_01_grunnleggende/Score"), "12 346");
    EXPECT_EQ(Reads("Content/01_02_tovara/Score"), "–");
    game.Back();
    EXPECT_FALSE(game.App().IsQuitting());
}

TEST_F(PlayServicesTest, TenStarsGiveTheFirstAchievementOnce) {
    RecordWins(2, {3, 3, 2});
    Win(first, 100, 1);
    Leave();
    EXPECT_THAT(log.text, Not(HasSubstr("Will report progress")));

    Win(first, 100, 2);
    SetReachable(false);
    Leave();
    SetReachable(true);
    game.Load(first);
    Leave();
    game.TapUi("Menu/Tools/Achievements");
    EXPECT_TRUE(Scenes::Find("Goals/g1/Done"));
    EXPECT_EQ(Reads("Goals/g2/Progress"), "10/20");
    game.TapUi("Page/Card/Header/Close");

    log.text.clear();
    Win(first, 100, 3);
    Leave();
    EXPECT_THAT(log.text, Not(HasSubstr("Will report progress")));
}

TEST_F(PlayServicesTest, TheLastAchievementsNeedEveryLevel) {
    const auto unlocked = [this](const char* key) {
        HighScoreManager::instance()->CheckAchievements();
        game.Frames(2);
        return PlayServices::IsUnlocked(LevelHelper::ServiceId(key));
    };
    RecordWins(2, std::vector(game.Modules().saveData->LevelList().size() - 1, 3));
    EXPECT_FALSE(unlocked("completed"));
    RecordWins(1, {2});
    EXPECT_TRUE(unlocked("completed"));
    EXPECT_FALSE(unlocked("three_stars"));
    RecordWins(1, {3});
    EXPECT_TRUE(unlocked("three_stars"));
}

TEST_F(PlayServicesTest, ResultsMadeWhileTheServiceFailsArriveLater) {
    Win(first, 100);
    SetReachable(false);
    Win(first, 900.75f);
    Win(first, 300);
    HighScoreManager::instance()->SubmitAllNewScores();
    game.Frames(2);
    EXPECT_EQ(OnBoard(first), 100);
    EXPECT_EQ(Submitted(first), std::pair(false, false));

    SetReachable(true);
    Win(second, 50);
    EXPECT_EQ(OnBoard(first), 900) << "with the next report that gets through";
    EXPECT_EQ(Submitted(first), std::pair(true, true));

    SetReachable(false);
    Win(second, 70);
    game.Restart();
    game.Start();
    EXPECT_EQ(OnBoard(second), 70) << "at the next start, with no level loaded";
}

TEST_F(PlayServicesTest, AReportMarksTheLevelThatItWasFor) {
    game.Load(first);
    EndWith(100);
    SaveDataManager::UpdateScoreData(second, {.score = 100});
    Messenger::Dispatch(CLoadLevel{.levelName = second});
    ASSERT_EQ(OnBoard(first), -1);
    ASSERT_TRUE(game.WaitUntil([] { return OnBoard(first) == 100; }, 1));
    EXPECT_EQ(Submitted(first), std::pair(true, true));
    EXPECT_EQ(Submitted(second).first, OnBoard(second) == 100);
}

TEST_F(PlayServicesTest, ADownloadedLevelReportsNothing) {
    game.Load(first);
    ASSERT_TRUE(game.LoadText(SampleLevel()));
    EndWith(100);
    game.Frames(2);
    EXPECT_THAT(log.text, Not(HasSubstr("Will report")));
}

TEST_F(PlayServicesTest, EveryLevelOfTheCampaignHasALeaderboardOfItsOwn) {
    std::set<std::string> ids{""};
    for (const std::string& level : Content::CampaignLevels())
        EXPECT_TRUE(ids.insert(LevelHelper::ServiceId(HighScoreManager::LeaderBoardName(level))).second) << level;
}

TEST(SocialShare, IsOfferedOnlyWithAStorePage) {
    const Support::LogCapture log;
    std::string address;
    Play::PlaySession game({.beforeBoot = [&] { Deployment::Set("storeLink", address); }});
    game.Start();
    EXPECT_FALSE(game.CanTouch("Doors/Social"));

    address = "https://store.example/tovara";
    game.Restart();
    game.Start();
    game.TapUi("Doors/Social");
    game.Back();
    EXPECT_THAT(log.text, HasSubstr("ShareLink Error: \n"));
    EXPECT_EQ(game.Host().clipboard, "");
    game.TapUi("Doors/Social");
    game.TapUi("Alert/Card/Buttons/Positive");
    EXPECT_THAT(log.text, HasSubstr("ShareLink success!"));
    EXPECT_EQ(game.Host().clipboard, address);
}

}  // namespace
}  // namespace Corvane::Testing
