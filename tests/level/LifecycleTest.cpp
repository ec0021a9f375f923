/*
 * Follows levels from loading to unloading and checks which messages are sent, what survives a
 * refused text or a retry, where the player lands afterwards and that nothing is left behind. The
 * tests act through messages such as CLoadLevel or through LevelManager, and then read the level,
 * its progress or the open panel. Steps inside a test build on one another, so their order
 * matters.
 */
#include "LevelInPlay.h"
#include "engine/platform/Dialogs.h"
#include "engine/scene/Scene.h"
#include "framework/localization/Loc.h"
#include "level/ActivityMonitor.h"
#include "level/DefaultData.h"
#include "level/events/TornadoEvent.h"
#include "level/save/SaveDataManager.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"

#include <typeindex>

namespace Corvane::Testing {
namespace {

using Lifecycle = LevelInPlay;
using testing::HasSubstr;

// Notes the types of the listed messages in the order in which they are sent; others go unnoticed.
template <class... Messages> struct Sequence : Listener {
    Sequence() {
        (Messenger::AddListener<Messages>(this, [this](const Messages&) { heard.emplace_back(typeid(Messages)); }),
         ...);
    }
    // Compares and empties the record in one go, so that each call covers what was sent since the
    // last one, even if that failed. Was<>() asks that nothing was sent.
    template <class... Expected> bool Was() {
        return std::exchange(heard, {}) == std::vector<std::type_index>{typeid(Expected)...};
    }
    std::vector<std::type_index> heard;
};

TEST_F(Lifecycle, ALoadUnloadsTheLevelBeforeItAndPlayNeedsALevel) {
    Sequence<NLevelBeforeLoading, NLevelLoading, NLevelLoaded, NPlayLevel, NLevelBeforeUnloading, NLevelUnloading> sent;
    Messenger::Dispatch(CPlayLevel{});
    Messenger::Dispatch(CLoadLevel{.levelName = "../Data/defaults"});
    EXPECT_TRUE(sent.Was<>());

    Begin(Village());
    // The extra brackets keep the macro from splitting its argument at the commas of the template.
    EXPECT_TRUE((sent.Was<NLevelBeforeLoading, NLevelLoading, NLevelLoaded, NPlayLevel>()));
    Load(Village());
    EXPECT_TRUE((sent.Was<NLevelBeforeUnloading, NLevelUnloading, NLevelBeforeLoading, NLevelLoading, NLevelLoaded>()));
}

TEST_F(Lifecycle, ARefusedTextLeavesTheGameAsItWas) {
    Begin(Village());
    PlayUntilProgress(0.1f);
    const Level* playing = Levels().CurrentLevel();

    // The added house stands on the plant at (2, 2), so this text is refused while the first level
    // plays on.
    EXPECT_FALSE(Levels().LoadLevelFromEditor(Village().House(plant, 5).Text(), true));
    EXPECT_THAT(log.problems, HasSubstr("Two entities stand at (2, 2)"));
    ASSERT_TRUE(Dialogs::OpenAlert());
    EXPECT_THAT(Dialogs::OpenAlert()->message, HasSubstr("on top of another"));
    EXPECT_EQ(Levels().CurrentLevel(), playing);
    EXPECT_EQ(game.Panel(), UIPanelType::DEFAULT);
    EXPECT_TRUE(Levels().ComunityLevel());
    PlayUntilProgress(0.2f);

    Messenger::Dispatch(CLoadLevel{.type = GenericStatus::CURRENT});
    EXPECT_EQ(Progress(), 0) << "A retry still has the text of the sound level";
}

TEST_F(Lifecycle, ARetryStartsAfreshAndKeepsWhereTheLevelCameFrom) {
    const auto retry = [&] {
        Messenger::Dispatch(CLoadLevel{.type = GenericStatus::CURRENT});
        return std::tuple(Levels().ComunityLevel(), LevelManager::playFromEditor, Levels().CurrentLevelFilePath());
    };
    Load(Village());
    Delete({4, 2});
    EXPECT_EQ(retry(), std::tuple(true, false, ""));
    // A plant, three towers and a house: the retry brings back the tower deleted above.
    EXPECT_EQ(game.Modules().entities->NumPlacedEntities(), 5);

    Levels().LoadLevelFromEditor(Village().Text(), false);
    EXPECT_EQ(retry(), std::tuple(false, true, ""));
    game.Load("01_01_grunnleggende");
    EXPECT_EQ(retry(), std::tuple(false, false, "01_01_grunnleggende"));
}

TEST_F(Lifecycle, TheNameOfTheLevelFollowsTheLanguage) {
    game.Load("01_01_grunnleggende");
    // Holding the level keeps it readable after the next load, to show that an unloaded level no
    // longer follows the language.
    const auto first = Levels().CurrentLevel()->shared_from_this();
    Loc::Load(SystemLanguage::German);
    EXPECT_EQ(first->levelData.levelName, "Erstes Licht");

    Load(Village());
    Loc::Load(SystemLanguage::English);
    EXPECT_EQ(first->levelData.levelName, "Erstes Licht");
    EXPECT_EQ(Levels().CurrentLevel()->levelData.levelName, "");
}

TEST_F(Lifecycle, PressingPlayTwiceDoesNotSpeedTheLevelUp) {
    Begin(Village());
    const std::size_t systems = Levels().OnUpdate.Count();
    PressPlay();
    EXPECT_EQ(Levels().OnUpdate.Count(), systems);
    game.Wait(2);
    // Two seconds at a tenth a second; systems registered twice would give 0.4.
    EXPECT_NEAR(Progress(), 0.2, 0.005);

    Messenger::Dispatch(CUnloadLevel{});
    EXPECT_EQ(Levels().OnUpdate.Count(), 0);
}

TEST_F(Lifecycle, AHundredLevelsLeaveNothingBehind) {
    TestLevel stormy = Village();
    // 0.01 percent of ten seconds is a millisecond, so the tornado starts within the four frames
    // played and is still under way when the level goes.
    auto& tornado = stormy.Schedule<TornadoEvent>(0.01f);
    tornado.fromTile = {3, 2};
    tornado.toTile = {9, 2};
    const std::string texts[] = {stormy.Text(), TestLevel::Crowded(24).Text(), Village(90, 90).Text()};
    const auto playRound = [&] {
        const auto play = [&] {
            PressPlay();
            game.Frames(4);
        };
        for (const std::string& text : texts) {
            Levels().LoadLevelFromEditor(text, true);
            play();
        }
        Levels().LoadLevelFromName("01_01_grunnleggende");
        play();
        LevelManager::ReturnToMenu();
        game.Frames(2);
        return std::tuple(Scenes::ObjectCount(), Messenger::ListenerCount(),
                          game.Modules().simulator->GetCircuit().NumCircuitElements());
    };
    // Pools grow in the first rounds, and each of their objects gets its parts when it is first used.
    for (int round = 0; round < 4; ++round) playRound();
    // The fifth round is the measure. With the 20 that follow, 25 rounds of four levels make the
    // hundred.
    const auto left = playRound();
    EXPECT_EQ(std::get<2>(left), 0);
    for (int round = 0; round < 20; ++round) ASSERT_EQ(playRound(), left) << "round " << round;
}

TEST_F(Lifecycle, NextLeadsOnWhileTheGatesAreOpenAndOtherwiseToTheMenu) {
    const auto& campaign = game.Modules().saveData->LevelList();
    // An empty name means that no level followed, and then the menu has to be open.
    const auto nextAfter = [&](const std::string& name) {
        Levels().LoadLevelFromName(name);
        Messenger::Dispatch(CLoadLevel{.type = GenericStatus::NEXT});
        EXPECT_EQ(game.Panel(), Levels().IsLevelLoaded() ? UIPanelType::MENU_PAUSE : UIPanelType::MENU);
        return Levels().CurrentLevelFilePath();
    };
    EXPECT_EQ(nextAfter(campaign.at(3)->fileName), campaign.at(4)->fileName);
    // Nine stars from three levels do not open the sixth level; one star from the fourth, added
    // below, does.
    for (std::size_t i = 0; i < 3; ++i) SaveDataManager::UpdateScoreData(campaign[i]->fileName, {.stars = 3});
    EXPECT_EQ(nextAfter(campaign.at(4)->fileName), "");
    SaveDataManager::UpdateScoreData(campaign[3]->fileName, {.stars = 1});
    EXPECT_EQ(nextAfter(campaign.at(4)->fileName), campaign.at(5)->fileName);

    for (const auto& level : campaign) SaveDataManager::UpdateScoreData(level->fileName, {.stars = 3});
    EXPECT_EQ(nextAfter(campaign.back()->fileName), "");
    Load(Village());
    Messenger::Dispatch(CLoadLevel{.type = GenericStatus::NEXT});
    EXPECT_EQ(game.Panel(), UIPanelType::COMMUNITY) << "a downloaded level leads back to where it came from";
}

TEST_F(Lifecycle, AnAbandonedLevelReturnsToTheMenuIfTheDefaultsAskForIt) {
    // The message carries only the address, so the defaults have to outlive the waits.
    DefaultData exhibition{.returnToMenuSeconds = 3};
    Messenger::Dispatch(NDefaultDataLoaded{&exhibition});
    Levels().LoadLevelFromEditor(TestLevel().Text(), true);
    game.Wait(2.5);
    // Letting go of the pointer starts the 3 seconds anew: the level is still there 2.9 seconds
    // later, 5.4 in all, and gone at 3.1.
    Messenger::Dispatch(NPointerUp{});
    game.Wait(2.9);
    EXPECT_TRUE(Levels().IsLevelLoaded());
    game.Wait(0.2);
    EXPECT_FALSE(Levels().IsLevelLoaded());
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);
}

TEST_F(Lifecycle, ComingBackToALevelInPlayShowsThePauseMenu) {
    const auto leaveAndReturn = [&] {
        game.App().SetFocused(false);
        game.App().SetFocused(true);
        return game.Panel();
    };
    game.Start();
    // Without a level the menu stays open, so the pause menu below comes from the level in play.
    EXPECT_EQ(leaveAndReturn(), UIPanelType::MENU);
    Begin(Village());
    EXPECT_EQ(leaveAndReturn(), UIPanelType::MENU_PAUSE);
}

}  // namespace
}  // namespace Corvane::Testing
