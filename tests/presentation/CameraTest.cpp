/*
 * Drives the camera with simulated fingers over a small board and checks where it comes to rest,
 * how far it zooms and which taps it reports. The fixture starts a level, then collects clicks,
 * double clicks and the focused entity from the messages, so each test can tell a gesture for the
 * camera from a tap. The last tests turn to the view itself: every entity must be in reach on
 * several screen shapes, and the interface must not cover the buttons around a plant in any
 * level's opening view.
 */
#include "engine/render/Camera.h"
#include "engine/canvas/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "entities/construction/CableConnector.h"
#include "level/LevelManager.h"
#include "level/save/SaveDataManager.h"
#include "messages/EntityMessages.h"
#include "messages/InputMessages.h"
#include "play/script/LevelPlay.h"
#include "play/script/Script.h"
#include "presentation/camera/CameraBounds.h"
#include "presentation/camera/ZoomManager.h"
#include "simulation/Grid.h"
#include "support/TestLevel.h"
#include "ui/camera/TouchCamera.h"
#include "ui/input/InputModes.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

using Testing::TestLevel;

class BoardCamera : public testing::Test, public Owner {
protected:
    BoardCamera() {
        game.Start();
        TestLevel level;
        level.Plant({3, 8}, 0).House(house, 10).House({13, 13}, 10).Line({3, 8}, house);
        game.LoadText(level.Text());
        Play::RunScriptText(game, "play\nwait 1");
        Messenger::AddListener<NPointerClick>(this, [this](auto&) { taps += "click "; });
        Messenger::AddListener<NPointerDoubleClick>(this, [this](auto&) { taps += "double "; });
        Messenger::AddListener<NFocusedEntityChanged>(this, [this](auto& msg) { focused = msg.entity; });
    }

    TouchCamera& Touch() const { return *game.Modules().touchCamera; }
    // It is at the origin until the camera is moved, so its length tells how far the view has been
    // panned.
    Vec3 Anchor() const { return Touch().anchor->LocalPosition(); }
    // The place on the board below a point of the screen. Asked before and after a gesture, it
    // tells whether the board stayed under the finger.
    Vec3 GroundAt(Vec2 point) const { return Touch().GetIntersectionPoint(Touch().Cam().ScreenPointToRay(point)); }

    static constexpr Point house{9, 8};
    const Vec2 openGround{500, 260};
    std::string taps;
    Play::PlaySession game;
    IGameEntityBehaviour* focused = nullptr;
};

TEST_F(BoardCamera, TheBoardStaysUnderADraggingFingerAndADragIsNoTap) {
    const Vec3 held = GroundAt(openGround);
    const Vec2 to = openGround + Vec2{200, 90};
    game.Press(openGround);
    game.MoveTo(to, 0.3);
    // The finger rests here, which gives the camera time to catch up with it before the two places
    // are compared.
    game.Wait(1.5);
    // The frame in which the drag is recognised is not made up for.
    EXPECT_LT(glm::distance(GroundAt(to), held), 0.35f);
    game.Release();
    EXPECT_TRUE(InputModes::IgnoreClick());
    EXPECT_EQ(taps, "");
}

TEST_F(BoardCamera, AFlickGlidesOnAndComesToRestInsideTheBounds) {
    game.Drag(openGround, openGround + Vec2{250, 0}, 0.1);
    const Vec3 released = Anchor();
    game.Wait(0.2);
    EXPECT_GT(glm::length(Anchor()), glm::length(released) + 1);

    // Six long flicks the same way ask for far more than the bounds allow, so the camera has to
    // end at its limit.
    for (int flick = 0; flick < 6; ++flick) game.Drag(openGround, openGround + Vec2{500, 0}, 0.2);
    game.Wait(3);
    const Vec3 rest = Anchor();
    // The factor comes to 0.76: with a radius of 10 the camera would rest at 7.6.
    EXPECT_NEAR(glm::length(rest), Touch().bounds->radius * (0.7f + 0.2f * 0.3f), 0.01f);
    game.Frames(5);
    // Exact equality, since a camera at rest must not creep on.
    EXPECT_EQ(Anchor(), rest);
}

TEST_F(BoardCamera, AFrameOfNoLengthDoesNotSpoilTheGlide) {
    game.Press(openGround);
    game.MoveTo(openGround + Vec2{200, 0}, 0.1);
    // A finger's speed is a distance over a time, and with a time of 0 it could become infinite or
    // no number at all.
    const double frameTime = std::exchange(game.Host().frameTime, 0);
    game.Frames();
    game.Host().frameTime = frameTime;
    game.Release();
    game.Wait(2);
    // Both comparisons are false for a NaN, so a spoilt position fails here too.
    EXPECT_GT(glm::length(Anchor()), 1);
    EXPECT_LT(glm::length(Anchor()), Touch().bounds->radius);
}

TEST_F(BoardCamera, OnlyTwoQuickTapsOnOneSpotAreADoubleTap) {
    // Taps once per offset, in pixels, with the gap in seconds after each, and returns what was
    // reported while emptying it for the next call. The wait at the start keeps a tap from pairing
    // with one of the call before.
    const auto tapsAt = [this](std::initializer_list<float> offsets, double gap) {
        game.Wait(1);
        for (const float offset : offsets) {
            game.Press(openGround + Vec2{offset, 0});
            game.Release();
            game.Wait(gap);
        }
        return std::exchange(taps, {});
    };
    EXPECT_EQ(tapsAt({0, 9}, 0.1), "click double ");
    EXPECT_EQ(tapsAt({0, 10}, 0.1), "click click ");
    EXPECT_EQ(tapsAt({0, 0}, 0.3), "click click ");
    // The third tap begins anew: it neither extends the double tap nor makes a second one with the
    // tap before it.
    EXPECT_EQ(tapsAt({0, 0, 0}, 0.05), "click double click ");
}

TEST_F(BoardCamera, APinchZoomsAtItsCentreAndSpringsBackFromTooFar) {
    const Vec3 held = GroundAt(openGround);
    game.Pinch(openGround, 1.6f);
    game.Wait(1);
    // A smaller value is closer. The view opens at 10.4, so spreading the fingers by 1.6 leads to
    // 6.5.
    EXPECT_NEAR(Touch().CamZoom(), 10.4f / 1.6f, 0.01f);
    EXPECT_LT(glm::distance(GroundAt(openGround), held), 0.5f);

    game.Pinch(Screen::Size() / 2.0f, 3);
    // From 6.5 a factor of 3 would lead to about 2.2, but the pinch is held at about 3 and then
    // springs back to 4.
    EXPECT_NEAR(Touch().CamZoom(), 3, 0.1f);
    game.Wait(4);
    EXPECT_NEAR(Touch().CamZoom(), 4, 0.002f);
    EXPECT_EQ(taps, "");
}

TEST_F(BoardCamera, ADoubleTapFliesToAHouseAndASecondBackOut) {
    game.DoubleTap(game.PointOfCell(house));
    game.Wait(2);
    EXPECT_EQ(taps, "click double ");
    EXPECT_NEAR(Touch().CamZoom(), 5.6f, 0.001f);
    EXPECT_EQ(focused, game.Modules().entities->GetEntityAt(house));
    EXPECT_NEAR(game.PointOfCell(house).x, Screen::Size().x / 2, 2);

    // The camera has moved, so the house's point on the screen has to be asked for again.
    game.DoubleTap(game.PointOfCell(house));
    game.Wait(2);
    EXPECT_NEAR(Touch().CamZoom(), 12, 0.001f);
    EXPECT_EQ(focused, nullptr);
    // The border between the two levels lies between these two values.
    EXPECT_EQ(game.Modules().zoomManager->GetZoomLevel(0.3995f), CameraZoomLevel::NORMAL);
    EXPECT_EQ(game.Modules().zoomManager->GetZoomLevel(0.398f), CameraZoomLevel::OVERVIEW);
}

TEST_F(BoardCamera, APanningLockEndsWithItsFinger) {
    game.Press(openGround);
    Touch().LockPaning();
    game.MoveTo(openGround + Vec2{200, 0}, 0.3);
    // The lock has to outlast the whole drag and end with this release, so that the next drag pans
    // again.
    game.Release();
    EXPECT_EQ(Anchor(), Vec3{});
    game.Drag(openGround, openGround + Vec2{200, 0});
    EXPECT_NE(Anchor(), Vec3{});
}

TEST_F(BoardCamera, EveryEntityIsInReachOnAScreenOfAnyShape) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1280, 720}, {2560, 1080}}) {
        game.Host().screenSize = size;
        game.Frames(2);
        for (const auto* entity : game.Modules().entities->Placed())
            EXPECT_NO_THROW(game.PointOfCell(entity->Data().Coord())) << size.x;
    }
}

// What the interface covers of the buttons around a selected plant, in every level's opening view.
std::vector<std::string> CoveredButtons(Play::PlaySession& game, const std::string& level) {
    std::vector<std::string> covered;
    game.Load(level);
    Play::StartLevel(game);
    game.Wait(1);
    // The plants are gathered first, so that selecting one can't disturb the walk through the
    // placed entities.
    std::vector<IGameEntityBehaviour*> plants;
    for (IGameEntityBehaviour* entity : game.Modules().entities->Placed())
        if (entity->Data().BaseType() == EntityType::PRODUCER) plants.push_back(entity);
    const Grid& grid = *game.Modules().level->GetGrid();
    const Camera& camera = game.Modules().touchCamera->Cam();
    for (IGameEntityBehaviour* plant : plants) {
        Messenger::Dispatch(CSelectEntity{.entity = plant});
        game.Frames(2);
        for (const auto* button : Scenes::FindComponents<Helpers::CableConnector>()) {
            const Vec3 middle = grid.ConvertRealCoordToWorldSpace(button->coord);
            // The corners lie a little inside the button's cell, so an interface that only touches
            // its edge doesn't count.
            for (const Vec3& corner : {Vec3{-0.4f, 0, -0.4f}, {0.4f, 0, -0.4f}, {-0.4f, 0, 0.4f}, {0.4f, 0, 0.4f}}) {
                const SceneObject* hit = EventSystem::HitAt(camera.WorldToScreenPoint(middle + corner)).object;
                if (hit && hit->layer == uiLayer && !hit->Path().starts_with("UI/ScreenSpace/TutorialPanel")) {
                    covered.push_back(fmt::format("{} {}x{}: {} under {}", level, Screen::Width(), Screen::Height(),
                                                  button->coord.ToString(), hit->Path()));
                    // One covered corner is enough to list the button, and it is listed once.
                    break;
                }
            }
        }
    }
    return covered;
}

TEST(OpeningViews, NoButtonAroundAPlantIsUnderTheInterface) {
    Play::PlaySession game;
    game.Start();
    std::vector<std::string> levels;
    for (const auto& level : game.Modules().saveData->LevelList()) levels.push_back(level->fileName);
    // With an empty list the test would pass without looking at anything. The number has to follow
    // when levels are added or removed.
    ASSERT_EQ(levels.size(), 40u);
    std::vector<std::string> covered;
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {1024, 768}}) {
        game.Host().screenSize = size;
        for (const std::string& level : levels)
            std::ranges::copy(CoveredButtons(game, level), std::back_inserter(covered));
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

}  // namespace
}  // namespace Corvane
