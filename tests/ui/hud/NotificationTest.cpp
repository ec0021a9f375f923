#include "engine/render/Camera.h"
#include "level/LevelManager.h"
#include "messages/InputMessages.h"
#include "support/HudTest.h"
#include "ui/notifications/NotificationWindow.h"

namespace Corvane::Testing {
namespace {

using enum EntityNotificationType;

class Notifications : public HudTest {
protected:
    NotificationWindow* WindowOver(Point cell) const {
        for (NotificationWindow* window : Scenes::FindComponents<NotificationWindow>()) {
            if (window->owner == &At(cell)) return window;
        }
        return nullptr;
    }
    void BeginInTheDark(bool opinions) {
        const TestLevel board = Hamlet(5, 25);
        board.level->levelData.showOpinions = opinions;
        Begin(board);
    }
    void SetOutput(float share) const { At<IProducer>(plant).Data().SetProductionPercentage(share); }
    // Moves an entity to where the camera sees that spot of the screen.
    void MoveOnScreen(Point cell, Vec2 pixel) {
        SceneObject& object = At(cell).Object();
        const Camera& camera = *Camera::Main();
        object.SetPosition(camera.ScreenToWorldPoint({pixel, camera.WorldToScreenPoint(object.Position()).z}));
        game.Frames();
    }

    static constexpr float scale = 720.0f / 500;
};

TEST_F(Notifications, ComeAndGoWithTheirCauseAndWithTheLevel) {
    BeginInTheDark(false);
    EXPECT_EQ(WindowOver(house)->notificationType, POWER_SHORTAGE);
    EXPECT_EQ(Reading(*WindowOver(plant)->ProducerIcon), "0,5");
    EXPECT_FALSE(WindowOver(tower));

    game.Tap(WindowOver(house)->Object().Position());
    EXPECT_EQ(game.Panel(), UIPanelType::INFO_HOUSE);
    EXPECT_TRUE(WindowOver(house)->IsOpen());

    SetOutput(0.25f);
    game.Wait(0.5);
    EXPECT_FALSE(WindowOver(house));
    EXPECT_EQ(Reading(*WindowOver(plant)->ProducerIcon), "2,5");

    SetOutput(0);
    Select(plant);
    Select(house);
    LevelManager::ReturnToMenu();
    game.Wait(0.5);
    EXPECT_TRUE(Scenes::FindComponents<NotificationWindow>().empty());
}

TEST_F(Notifications, FollowTheirEntityAndPointAtItFromTheEdge) {
    BeginInTheDark(false);
    const NotificationWindow& window = *WindowOver(house);
    const SceneObject& object = window.Object();

    MoveOnScreen(house, {100, 200});
    const Vec3 anchor = Camera::Main()->WorldToScreenPoint(At(house).NotificationAnchor()->Position());
    EXPECT_NEAR(object.Position().x, anchor.x, 0.5);
    EXPECT_NEAR(object.Position().y, anchor.y + 25 * scale, 0.5);
    EXPECT_EQ(object.LocalScale().x, 1);

    // The wheel takes that room.
    Select(plant);
    EXPECT_NEAR(object.Position().x, 100 * scale, 0.5);
    EXPECT_EQ(object.LocalScale().x, 0.6f);

    MoveOnScreen(house, {9000, 200});
    EXPECT_NEAR(object.Position().x, 1280 - 100 * scale, 0.5);
    EXPECT_NEAR(window.Rotation->LocalEulerAngles().z, 90, 3);
    MoveOnScreen(house, {640, 9000});
    EXPECT_NEAR(object.Position().y, 720 - 50 * scale, 0.5);
    EXPECT_NEAR(window.Rotation->LocalEulerAngles().z, 180, 3);
}

TEST_F(Notifications, FadeFurtherUntilTheyAreReset) {
    BeginInTheDark(false);
    const CanvasGroup& icon = *WindowOver(house)->iconContainer;
    for (const float alpha : {0.3f, 0.8f})
        Messenger::Dispatch(CSetNotificationIconAlpha{.entity = &At(house), .alpha = alpha});
    EXPECT_EQ(icon.alpha, 0.3f);
    EXPECT_FALSE(icon.blocksRaycasts);
    EXPECT_EQ(WindowOver(plant)->iconContainer->alpha, 1);

    Messenger::Dispatch(CSetNotificationIconAlpha{.updateAll = true, .reset = true, .alpha = 1});
    EXPECT_TRUE(icon.alpha == 1 && icon.blocksRaycasts);
}

TEST_F(Notifications, AWindowWithoutWordsOpensToABlankBubble) {
    BeginInTheDark(false);
    NotificationWindow& window = *WindowOver(house);
    window.SetText("");
    window.Open({});
    game.Wait(0.5);
    const Vec2 size = window.GetComponent<RectTransform>()->Size();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_GE(size.x, window.Padding.x);
    EXPECT_GE(size.y, window.Padding.y);
}

TEST_F(Notifications, ABreakdownWithoutAWorkerIsReportedOnce) {
    BeginInTheDark(false);
    Break(house);
    game.Wait(1);
    const std::size_t first = log.problems.find("Could not find any repair jobs");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.problems.rfind("Could not find any repair jobs"), first);
}

TEST_F(Notifications, AHouseSpeaksAfterTwoQuietSecondsInEachLevelThatAsksForIt) {
    const auto& opened = Record<NNotificationOpen>();
    BeginInTheDark(false);
    game.Wait(13);
    EXPECT_TRUE(opened.empty());

    for (int level = 0; level < 2; ++level) {
        BeginInTheDark(true);
        game.Wait(1.5);
        SetOutput(0.06f);
        game.Wait(1.9);
        EXPECT_FALSE(WindowOver(house)->IsOpen());
        game.Wait(0.5);
        EXPECT_TRUE(WindowOver(house)->IsOpen());
        EXPECT_GT(WindowOver(house)->GetComponent<RectTransform>()->Size().x, 100);
    }
    SetOutput(0.07f);
    EXPECT_FALSE(WindowOver(house)->IsOpen());
}

// Only the player moves the view: the camera's placing at the opening and its refit to a turned phone are no moves, so
// they neither tell of one nor close what a house has said.
TEST_F(Notifications, AnOpinionOutlastsATurnedPhoneAndNeitherTheOpeningNorTheTurnMovesTheCamera) {
    const auto& moves = Record<NCameraPositionChange>();
    BeginInTheDark(true);
    game.Wait(1.5);
    SetOutput(0.06f);
    game.Wait(2.4);
    ASSERT_TRUE(WindowOver(house)->IsOpen());
    for (const glm::ivec2& screen : {glm::ivec2{1024, 768}, glm::ivec2{720, 1280}}) {
        game.Host().screenSize = screen;
        game.Frames(2);
        EXPECT_TRUE(WindowOver(house)->IsOpen()) << screen.x;
    }
    EXPECT_TRUE(moves.empty());
}

TEST_F(Notifications, AHouseThatHasSpokenGetsItsIconAgainAtTheNextShortage) {
    BeginInTheDark(true);
    game.Wait(3);
    SetOutput(0.25f);
    game.Wait(1);
    EXPECT_FALSE(WindowOver(house));
    SetOutput(0.05f);
    Settle();
    EXPECT_TRUE(WindowOver(house));
}

TEST_F(Notifications, NobodyComplainsOfASmallShortageOnABalancedGrid) {
    const TestLevel board = Hamlet(22, 25);
    board.level->levelData.showOpinions = true;
    Begin(board);
    game.Wait(3);
    EXPECT_FALSE(WindowOver(house)->IsOpen());
}

}  // namespace
}  // namespace Corvane::Testing
