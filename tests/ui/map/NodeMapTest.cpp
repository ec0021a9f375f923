/*
 * Checks the map on which levels are chosen: the order of its stops, the stars that fill its
 * gates, and the movement of its camera. The fixture starts a whole game, and stars are written as
 * records before a restart or before the menu is entered again. Gates and levels are then read
 * back as short strings, so one comparison covers the whole row. The camera tests compare
 * positions before and after a glide, a drag or an unlocking.
 */
#include "ui/map/NodeMap.h"
#include "ui/map/NodeMapCameraFollow.h"

#include "engine/canvas/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/ResourceManager.h"
#include "play/script/PlaySession.h"
#include "support/AllocationCounter.h"
#include "support/Progress.h"
#include "ui/map/NodeButtonBehaviour.h"
#include "ui/map/NodeGateBehaviour.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

struct NodeMapTest : testing::Test {
    NodeMapTest() { game.Start(); }

    void StartWith(const std::vector<int>& stars) {
        // The wins are stored before the restart, so the new map finds them already there and has
        // no new stars to fly in.
        RecordWins(1, stars);
        game.Restart();
        game.Start();
    }

    // What each gate's label says, from west to east.
    static std::string StarsNeeded() {
        std::string labels;
        for (const auto* gate : Scenes::FindComponents<NodeGateBehaviour>()) labels += gate->label->GetText() + ' ';
        return labels;
    }
    // '*' for a level that is won, 'o' for an open one and '-' for a closed one.
    static std::string States(std::size_t count) {
        std::string states;
        // The number of the state picks the character, so this string has to follow the order of
        // the enum's values.
        for (const auto* node : Scenes::FindComponents<NodeButtonBehaviour>()) states += "*o-"[int(node->State())];
        return states.substr(0, count);
    }
    static NodeMap& Map() { return *Scenes::FindComponent<NodeMap>(); }
    static float CameraX() { return Map().cam->Object().Position().x; }

    Play::PlaySession game;
};

TEST_F(NodeMapTest, FortyLevelsLieInOrderWithAGateAfterEveryFifthButTheLast) {
    const auto& stops = Scenes::Find("NodeMap/Route")->Children();
    std::string kinds;
    for (const SceneObject* stop : stops) {
        if (stop->GetComponent<NodeButtonBehaviour>()) kinds += 'o';
        if (stop->GetComponent<NodeGateBehaviour>()) kinds += '|';
    }
    // Eight groups of five make 40 levels, with seven gates between them.
    EXPECT_EQ(kinds, "ooooo|ooooo|ooooo|ooooo|ooooo|ooooo|ooooo|ooooo");
    EXPECT_TRUE(std::ranges::is_sorted(stops, {}, [](const SceneObject* stop) { return stop->Position().x; }));
    for (const TextAsset& level : ResourceManager::GetLevels()) {
        const bool isInCampaign = level.name.starts_with('0');
        EXPECT_EQ(Scenes::Find("Route/" + level.name) != nullptr, isInCampaign) << level.name;
    }
}

TEST_F(NodeMapTest, StoredStarsFillTheGatesInOrderAndOpenOnlyWhatTheLineReaches) {
    // These are 9 stars, so the first gate lacks 1 of its 10. The five levels before it are won,
    // and the sixth stays closed.
    StartWith({1, 2, 2, 2, 2});
    EXPECT_EQ(StarsNeeded(), "1 10 10 10 10 10 10 ");
    EXPECT_EQ(States(7), "*****--");

    // 7 * 3 + 2 * 2 = 25 stars fill two gates and half of the third. Level 10 is open but not won,
    // so level 11 stays closed although the gate before it is full.
    StartWith({3, 3, 3, 3, 3, 3, 3, 2, 2});
    EXPECT_EQ(StarsNeeded(), "0 0 5 10 10 10 10 ");
    EXPECT_EQ(States(12), "*********o--");
    EXPECT_FALSE(Scenes::Find("Gate2/Padlock"));
    EXPECT_TRUE(game.CanTouch("Route/01_10_dobbel")) << "the map opens where the line ends";
}

TEST_F(NodeMapTest, NewStarsFlyOneAfterAnotherAndCountOnce) {
    StartWith({1});
    // Level 1 goes from 1 star to 3, so the first gate must drop by 2, from 9 to 7. The menu is
    // entered twice to show that the same stars are not counted again.
    RecordWins(1, {3});
    EnterMenu();
    EnterMenu();
    // The waits add up: 9 is still shown at 0.95 seconds, 8 at 1.15 and 7 at 1.45. Two seconds
    // later it is still 7.
    for (const auto& [seconds, needed] : {std::pair{0.95, '9'}, {0.2, '8'}, {0.3, '7'}, {2.0, '7'}}) {
        game.Wait(seconds);
        EXPECT_EQ(StarsNeeded().front(), needed);
        EXPECT_FALSE(Map().InputLocked());
    }
    EXPECT_FALSE(Scenes::Find("StarImpact"));
}

TEST_F(NodeMapTest, NoStarIsLostOnFullGatesOrWhenSeveralLevelsWereWonInARow) {
    StartWith({3, 3, 3, 3, 3, 3, 3, 2, 2});
    // Levels 8 and 9 gain 1 star each, and levels 10 and 11 bring 3 each. That makes 25 + 8 = 33,
    // which fills three gates and leaves the fourth 7 short.
    RecordWins(8, {3, 3, 3, 3});
    EnterMenu();
    game.Wait(6);
    EXPECT_EQ(StarsNeeded(), "0 0 0 7 10 10 10 ");
    EXPECT_FALSE(Map().InputLocked());
}

TEST_F(NodeMapTest, CameraVisitsTheGateThatFillsAndTakesNoInputUntilItIsUnlocked) {
    // These are 19 stars. The second star for level 7 makes 20, which just fills the second gate.
    StartWith({3, 3, 3, 3, 3, 3, 1});
    int unlocks = 0;
    Messenger::AddListener<NUnlockLevelButton>(&Map(), [&](const NUnlockLevelButton&) { ++unlocks; });
    const float atTheNode = CameraX();
    RecordWins(7, {2});
    EnterMenu();
    game.Wait(1.1);
    const float atTheGate = CameraX();
    EXPECT_GT(atTheGate, atTheNode + 2);

    // Both the drag and the tap fall in the time when the map is locked, so neither may move the
    // camera or leave the menu.
    game.Drag({900, 300}, {300, 300}, 0.2);
    game.TapUi("Route/01_08_overlast2");
    EXPECT_EQ(CameraX(), atTheGate);
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);

    ASSERT_TRUE(game.WaitUntil([] { return !Map().InputLocked(); }, 2));
    game.Wait(1.1);
    EXPECT_LT(CameraX(), atTheGate);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(NodeMapTest, APointInViewLeavesAGlideUnderWayAlone) {
    const auto glideToTheLastGate = [this](bool askedOnTheWay) {
        game.Wait(1);
        auto& focus = *Scenes::FindComponent<FocusBounds>();
        focus.FocusOn(Scenes::Find("Route/Gate7")->Position());
        game.Wait(0.3);
        // The camera's own position is surely in view. Asking for it in mid-glide must change
        // nothing, so both runs have to end at exactly the same place.
        if (askedOnTheWay) focus.FocusOn(focus.Object().Position());
        game.Wait(1);
        return CameraX();
    };
    const float glidedAlone = glideToTheLastGate(false);
    game.Restart();
    game.Start();
    EXPECT_EQ(glideToTheLastGate(true), glidedAlone);
}

TEST_F(NodeMapTest, MapFollowsTheFingerGlidesOnAndSpringsBackAtAnyWindowSize) {
    game.Host().screenSize = {1000, 600};  // 50 pixels to a unit.
    game.Wait(2);
    const float westEnd = CameraX();
    game.Press({800, 300});
    // The first 20 pixels only start the drag and do not move the map. The next 500 do, and 500 /
    // 50 gives the 10 units expected below.
    game.MoveTo({780, 300}, 0);
    game.MoveTo({280, 200}, 0.5);
    EXPECT_NEAR(CameraX(), westEnd + 10, 0.01f);
    game.Release();
    game.Wait(4);
    const float atRest = CameraX();
    EXPECT_GT(atRest, westEnd + 12);
    game.Wait(1);
    EXPECT_NEAR(CameraX(), atRest, 0.01f);

    game.Press({20, 300});
    game.MoveTo({990, 300}, 0.5);
    game.Wait(1);
    EXPECT_LT(CameraX(), westEnd - 2) << "a resting finger holds it outside";
    game.Release();
    game.Wait(2);
    // The window is 1000 / 50 = 20 units wide, so the camera comes to rest half of that, 10 units,
    // east of x = -1.
    EXPECT_NEAR(CameraX(), -1 + 10, 0.01f);
}

TEST_F(NodeMapTest, AQuietMapAllocatesNothing) {
    StartWith({3, 3, 3, 3, 3, 3});
    game.Wait(1);
    const Support::AllocationCounter allocations;
    game.Frames(30);
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Corvane::Testing
