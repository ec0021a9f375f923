/*
 * Follows a player from the first start to the menu: the terms, the way on to the community, and
 * the choice of language. Each test drives a whole game session and looks at which panel is up and
 * whether the first level can be touched. Restarts within a test show what the game has kept.
 */
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "messages/PrivacyConsent.h"
#include "play/script/PlaySession.h"
#include "support/Progress.h"
#include "ui/map/NodeMap.h"
#include "ui/menu/NodeMapPanel.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

struct FrontDoorTest : testing::Test {
    static bool MapIsShown() { return Scenes::FindComponent<NodeMap>()->cam->Enabled(); }

    Play::PlaySession game;
    const std::string firstNode = "Route/01_01_grunnleggende";
};

TEST_F(FrontDoorTest, NothingStartsBeforeTheTermsAreAcceptedAndTheyAreAskedOnce) {
    const Owner waiter;
    std::vector<UIPanelType> woken;
    // Notes the panel at the moment of the call, which shows that the menu was already up when the
    // waiting code was woken.
    PrivacyConsent::WhenGiven(&waiter, [&] { woken.push_back(game.Panel()); });
    // This wait is meant to run out. It gives the game 8 seconds to start wrongly, and the checks
    // below tell whether it did.
    game.WaitUntil([&] { return game.CanTouch(firstNode) || NodeMapPanel::DidLoadMenu(); }, 8);
    EXPECT_EQ(game.Panel(), UIPanelType::PRIVACY);
    EXPECT_FALSE(game.CanTouch(firstNode));
    EXPECT_FALSE(game.Modules().ads);
    EXPECT_THAT(woken, testing::IsEmpty());

    game.TapUi("PrivacyPanel/Card/Buttons/Accept");
    EXPECT_THAT(woken, testing::ElementsAre(UIPanelType::MENU));
    EXPECT_TRUE(game.Modules().ads);
    EXPECT_TRUE(game.CanTouch(firstNode));

    game.Restart();
    // The second start is not held up by the terms. The menu is still missing after 6.9 seconds,
    // and the first level can be touched after 7.3.
    game.Wait(6.9);
    EXPECT_FALSE(NodeMapPanel::DidLoadMenu());
    game.Wait(0.4);
    EXPECT_TRUE(game.CanTouch(firstNode));
}

TEST_F(FrontDoorTest, AfterACommunityLevelTheMenuPassesThePlayerOn) {
    game.Start();
    NodeMapPanel::ComunityDirect() = true;
    std::vector<UIPanelType> entered;
    Messenger::AddListener<NEnterPanel>(NodeMapPanel::instance(),
                                        [&](const NEnterPanel& msg) { entered.push_back(msg.type); });
    EnterMenu();
    EXPECT_THAT(entered, testing::Contains(UIPanelType::COMMUNITY));
    EXPECT_FALSE(MapIsShown());
}

TEST_F(FrontDoorTest, AChosenLanguageShowsAtOnceAndIsKept) {
    // Looks the label up on every call, so no pointer is kept across the restart.
    const auto label = [] { return Scenes::Find("Doors/Community/Label")->GetComponent<Text>()->GetText(); };
    game.Start();
    game.TapUi("Tools/Language");
    game.TapUi("LanguagePanel/Card/List/Spanish");
    EXPECT_TRUE(MapIsShown());
    EXPECT_EQ(label(), "Comunidad");
    game.Restart();
    EXPECT_EQ(label(), "Comunidad");
}

}  // namespace
}  // namespace Corvane::Testing
