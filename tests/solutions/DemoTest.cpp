#include "app/AutoPlayer.h"
#include "entities/EntityManager.h"
#include "level/save/SaveDataManager.h"
#include "play/script/Scoreboard.h"
#include "play/script/Script.h"

#include <gtest/gtest.h>

namespace Corvane::Play {
namespace {

struct Demo : testing::Test {
    bool Wins() {
        return game.WaitUntil([&] { return game.Won(); }, 60);
    }
    std::size_t Entities() const { return game.Modules().entities->Placed().size(); }

    PlaySession game{{.scene = "Demo"}};
};

TEST_F(Demo, WinsTwiceUntouchedAndEarnsThePlayerNothing) {
    EXPECT_EQ(game.Seen().loads, 1) << "the level waits for a frame after the game is set up";
    for (const int round : {1, 2}) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Seen().loads == round; }, 4));
        game.Wait(1);
        EXPECT_TRUE(game.CanTouch("DefaultPanel/BtnPause")) << "something covers the board";
        ASSERT_TRUE(Wins());
        EXPECT_EQ(game.Seen().stars, 3);
    }
    EXPECT_TRUE(SaveDataManager::GetScoreData().empty());
    EXPECT_FALSE(game.Modules().ads) << "online without the player's consent";
}

TEST_F(Demo, ALoadEndsWhatItWasBuilding) {
    game.Wait(0.5);
    const std::size_t atStart = Entities();
    game.Wait(5);
    game.Load(AutoPlayer::levelName);
    game.Wait(2);
    EXPECT_EQ(Entities(), atStart + 2);
    ASSERT_TRUE(Wins());

    game.Load("01_04_lines");
    const std::size_t inOtherLevel = Entities();
    const int loads = game.Seen().loads;
    game.Wait(5);
    EXPECT_EQ(Entities(), inOtherLevel);
    EXPECT_EQ(game.Seen().loads, loads);
}

TEST_F(Demo, BuildsAroundATowerThatAnOnlookerPutInItsWay) {
    game.Wait(0.5);
    const std::size_t atStart = Entities();
    RunScriptText(game, "tap-line 17 19 17 18");
    game.Wait(20);
    EXPECT_EQ(Entities(), atStart + 16) << "the onlooker's tower and fifteen of the demo's";
    const auto& placed = game.Modules().entities->Placed();
    EXPECT_EQ(std::ranges::count(placed, Point{17, 18}, [](const auto* entity) { return entity->Data().Coord(); }), 1);
    EXPECT_EQ(game.Seen().loads, 1);
    EXPECT_TRUE(Wins()) << "the ring is closed through the onlooker's tower";
}

}  // namespace
}  // namespace Corvane::Play
