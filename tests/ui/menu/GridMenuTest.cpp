/*
 * Checks the menu that lists levels in grids: which buttons are open, how stars open more, and how
 * the list scrolls. Boot swaps scenes and default data through hooks that run before the game
 * starts, so it comes first in every test. After that the menu is read as one string, while
 * messages show what a tap or a new star has set off.
 */
#include "content/menu/MenuScreens.h"
#include "engine/scene/Scene.h"
#include "level/DefaultData.h"
#include "messages/LevelMessages.h"
#include "messages/PrivacyConsent.h"
#include "messages/UIMessages.h"
#include "play/script/PlaySession.h"
#include "support/Progress.h"
#include "ui/menu/MenuPanel.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

// The game with the grid menu in place of the map, on the first six levels.
struct GridMenuTest : testing::Test, Listener {
    void Boot(bool withProgression) {
        game.emplace(Play::PlayOptions{.beforeBoot = [=, this] {
            // The consent is stored beforehand, so the game does not stop to ask for it. The map's
            // scene is registered as an empty one, and the grid menu is built into the UI scene
            // instead.
            PrivacyConsent::Store();
            Scenes::Register("NodeMap", [] {});
            Scenes::Register("UI", [] { Content::BuildGridMenu(SceneObject::Create("UI").AddChild("ScreenSpace")); });
            // The listener has to be there before the default data arrives, as it changes the cap
            // and the progression in that very message.
            Messenger::AddListener<NDefaultDataLoaded>(this, [=](const NDefaultDataLoaded& msg) {
                msg.data->playableLevelsCap = 6;
                msg.data->unlockLevelsWithProgression = withProgression;
            });
        }});
        game->Wait(7.5);
    }

    // The list from the top: 'o' for an open level, '-' for a locked one, and the hint.
    static std::string Listing() {
        std::string listing;
        for (const SceneObject* row : Scenes::Find("Levels/Viewport/Content")->Children()) {
            if (const auto* hint = row->GetComponent<Text>(); hint && row->ActiveSelf()) listing += hint->GetText();
            for (const auto* level : row->GetComponentsInChildren<LoadLevelButton>()) {
                listing += level->activeButton->ActiveSelf() ? 'o' : '-';
            }
            // A bar closes each visible row, even one with neither text nor buttons, so
            // "oooo|oo||" ends in an empty row.
            if (row->ActiveSelf()) listing += '|';
        }
        return listing;
    }

    // Empty until Boot, because the options have to be known when the session is made.
    std::optional<Play::PlaySession> game;
};

TEST_F(GridMenuTest, StarsOpenTheNextGridOneButtonAtATime) {
    Boot(true);
    // Three levels with 3 stars each give 9, one short of the 10 for the next grid. The tap on a
    // locked level must therefore do nothing.
    RecordWins(1, {3, 3, 3});
    EnterMenu();
    EXPECT_EQ(Listing(), "oooo|You have 9 of the 10 stars needed to go on. |--|");
    game->TapUi("Grid/01_05_overlast");
    EXPECT_EQ(game->Modules().saveData->numOpenedLevels, 4);
    EXPECT_EQ(game->Panel(), UIPanelType::MENU);

    std::vector<int> sequence;
    Messenger::AddListener<NUnlockLevelButton>(this, [&](const auto& msg) { sequence.push_back(msg.sequence); });
    // The tenth star opens both buttons, but one after the other: after 0.3 seconds only the first
    // is open, a second later both are.
    RecordWins(4, {1});
    EnterMenu();
    game->Wait(0.3);
    EXPECT_EQ(Listing(), "oooo|o-||");
    game->Wait(1);
    EXPECT_EQ(Listing(), "oooo|oo||");
    EXPECT_THAT(sequence, testing::ElementsAre(0, 1));
}

TEST_F(GridMenuTest, WithoutProgressionEveryLevelCanBeStarted) {
    Boot(false);
    EXPECT_EQ(Listing(), "oooo|oo|");
    EXPECT_FALSE(Scenes::Find("Menu/Stars"));
    std::string asked;
    // The request is caught as a message, so the test sees the level's name without waiting for it
    // to load.
    Messenger::AddListener<CLoadLevel>(this, [&](const CLoadLevel& msg) { asked = msg.levelName; });
    game->TapUi("Grid/01_06_supply");
    EXPECT_EQ(asked, "01_06_supply");
}

TEST_F(GridMenuTest, TheListScrollsOnCommand) {
    Boot(false);
    Messenger::Dispatch(CScrollMainMenu{{0, 40}});
    EXPECT_EQ(RectTransform::Of(*Scenes::Find("Levels/Viewport/Content")).AnchoredPosition().y, 40);
}

}  // namespace
}  // namespace Corvane::Testing
