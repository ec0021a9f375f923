/*
 * Plays levels through the whole game and checks what the heads-up display shows. Most steps are
 * short play scripts handed to Do, which tap, wait and state what must hold. Where only the result
 * card matters, the test loads a level and dispatches NGameOver itself, then reads the labels back
 * from the panels. The last test turns from content to cost and counts allocations over frames in
 * which nothing happens.
 */
#include "framework/PlexaTime.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "support/AllocationCounter.h"
#include "support/CrowdedBoard.h"
#include "support/HudTest.h"
#include "ui/BackButtonManager.h"

namespace Corvane::Testing {
namespace {

using WholeLevel = HudTest;
using testing::HasSubstr;

TEST_F(WholeLevel, IsPlayedByTouchFromItsIntroCardToARetry) {
    const TestLevel board = Hamlet(10, 40);
    AddCard(board, 50, "EventSun");
    ASSERT_TRUE(game.LoadText(board.Text()));
    // The steps build on one another, so their order matters. The pole is deleted before the mast
    // goes up on the same cell 6 8, and the event card is closed before the pause menu is tried.
    // The intro card offers no Continue, and the pause card in mid-run no Start. After Retry the
    // plant must make 10 again, not the 40 set by the wheel.
    Do(R"(
        expect panel == MENU_PAUSE
        expect-no-ui PausePanel/Card/Continue
        play
        tap 5 8
        expect panel == INFO_POWERPLANT
        wheel 40
        expect-entity 5 8 production == 40

        # That is too much for the pole, so a mast takes its place.
        wait-entity 6 8 tags == 4 10
        tap 6 8
        tap-ui CableInfoPanel/BtnDelete
        expect-entity 6 8 type == 0
        expect stock.TRANSMISSION_TOWER_SMALL == 2
        tap-ui LayoutElement/BtnMedium
        tap 7 8
        tap 6 8
        expect stock.TRANSMISSION_TOWER_MEDIUM == 0
        tap 5 8
        expect-entity 6 8 links == 2

        wait-ui EventCardWindow/CloseButton 10
        tap-ui EventCardWindow/CloseButton
        wait 1.2
        expect paused == true  # That tap came too early.
        tap-ui EventCardWindow/CloseButton
        wait-until paused == false 1

        back
        expect panel == MENU_PAUSE
        expect-no-ui PausePanel/Card/Start
        tap-ui PausePanel/Card/Continue
        expect paused == false
        tap-ui DefaultPanel/BtnPause
        expect paused == true
        tap-ui PausePanel/SmallPlay
        expect progress > 0.5

        wait-win 10
        expect panel == VOTE
        tap-ui VotePanel/Card/Buttons/Positive
        expect panel == GAME_OVER
        tap-ui GameOverPanel/Card/Buttons/Retry
        expect panel == MENU_PAUSE
        expect won == false
        expect-entity 5 8 production == 10
        play
        expect panel == DEFAULT
    )");
}

TEST_F(WholeLevel, TheResultShowsTheRunAndTheBestSoFar) {
    // Each call loads the level afresh and dispatches the result by hand, so the figures are exact
    // and nothing has to be won. The second of waiting lets the panel come up before it is read.
    const auto win = [this](NGameOver result) {
        Do("load 01_01_grunnleggende\n play");
        Messenger::Dispatch(result);
        game.Wait(1);
    };
    const auto litStars = [] {
        return std::ranges::count_if(Element("GameOverPanel/Card/Content/Stars/Row").Children(),
                                     [](const SceneObject* star) { return star->Find("Lit")->ActiveSelf(); });
    };

    // Both figures carry a fraction that must not show: 75.9 seconds read 01:15, not 01:16.
    win({.stars = 2, .score = 1234566.5f, .time = 75.9f});
    EXPECT_EQ(game.Panel(), UIPanelType::GAME_OVER);
    EXPECT_EQ(BackButtonManager::state, BackButtonManager::State::END);
    EXPECT_EQ(Reading("Figures/Score/Value"), "1 234 566");
    EXPECT_EQ(Reading("Figures/Time/Value"), "01:15");
    EXPECT_THAT(Reading("GameOverPanel/Card/Content/Heading/Level"), testing::StartsWith("1 - 1 : "));
    EXPECT_EQ(litStars(), 2);

    // A poorer second run must leave the record alone: the best score stays 1 234 566 and the
    // total stays at 2 stars, not 2 + 1. Minutes do not roll over into hours, so 6005 seconds are
    // 100 minutes and 5 seconds.
    win({.stars = 1, .score = 999, .time = 6005});
    EXPECT_EQ(Reading("Figures/Score/Value"), "999");
    EXPECT_EQ(Reading("Figures/Time/Value"), "100:05");
    EXPECT_THAT(Reading("Content/BestScore"), HasSubstr("1 234 566"));
    EXPECT_EQ(litStars(), 1);
    Do("expect totalStars == 2\n back\n expect panel == MENU\n expect level == null");
    EXPECT_FALSE(IsShown("DefaultPanel"));
}

// The demo's level is no part of the campaign: it keeps no record, and has no number.
TEST_F(WholeLevel, TheResultOfALevelBesideTheCampaignNamesItWithoutABestScore) {
    Do("load 20_puzzle3\n play");
    const std::string name = game.Modules().level->CurrentLevel()->levelData.levelName;
    Messenger::Dispatch(NGameOver{.stars = 3, .score = 5000, .time = 20});
    game.Wait(1);
    EXPECT_EQ(Reading("GameOverPanel/Card/Content/Heading/Level"), name);
    // Without this check an empty name would match an empty heading, and the comparison above
    // would prove nothing.
    EXPECT_FALSE(name.empty());
    EXPECT_FALSE(IsShown("Content/BestScore"));
    EXPECT_EQ(Reading("Figures/Score/Value"), "5 000");
    Do("expect totalStars == 0");
}

TEST_F(WholeLevel, ThePauseButtonStopsTheClockBeforeTheCardComesUp) {
    Do("load 01_01_grunnleggende\n play");
    // The clock's state is noted while the exit message is being handled. A look after the tap
    // could not tell whether the pause came before or after the panel changed. The single expected
    // element also means that the panel is left just once.
    std::vector<bool> pausedAsTheHudWent;
    Messenger::AddListener<NExitPanel>(this, [&](const NExitPanel& exit) {
        if (exit.type == UIPanelType::DEFAULT) pausedAsTheHudWent.push_back(PlexaTime::paused());
    });
    game.TapUi("DefaultPanel/BtnPause");
    EXPECT_EQ(game.Panel(), UIPanelType::MENU_PAUSE);
    EXPECT_TRUE(PlexaTime::paused());
    EXPECT_THAT(pausedAsTheHudWent, testing::ElementsAre(true));
}

TEST_F(WholeLevel, AFrameInWhichNothingHappensAllocatesNothing) {
    const auto expectNoAllocations = [this](const char* when) {
        // The wait lets opening effects and first-time allocations pass before the counter is
        // made. The count is taken over 400 frames, so something that allocates only now and then
        // is likely to be caught too.
        game.Wait(6);
        const Support::AllocationCounter counter;
        game.Frames(400);
        EXPECT_EQ(counter.Count(), 0u) << when;
    };
    Begin(CrowdedBoard(128));
    expectNoAllocations("on a crowded board");

    Begin(Hamlet(10, 25));
    Select(plant);
    expectNoAllocations("with the wheel open, a hint shown and the lamps flashing");
}

}  // namespace
}  // namespace Corvane::Testing
