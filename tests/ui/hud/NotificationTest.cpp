#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "entities/construction/CableConnector.h"
#include "entities/construction/EntityConstruction.h"
#include "framework/localization/Loc.h"
#include "level/LevelManager.h"
#include "messages/InputMessages.h"
#include "support/HudTest.h"
#include "ui/hud/SetCableSizeButton.h"
#include "ui/notifications/NotificationWindow.h"

#include <fmt/core.h>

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

    // Moves the house so that its icon stands on that pixel, starting from where the icon is free to follow it.
    void PutIconOn(Vec2 pixel) {
        const Vec2 start = Vec2{Screen::Size()} / 2.0f;
        Vec2 foot = start;
        MoveOnScreen(house, start);
        for (int step = 0; step < 4; ++step) {
            foot += pixel - Vec2{WindowOver(house)->Object().Position()};
            MoveOnScreen(house, foot);
        }
    }
    // The house says the longest of its lines in the language, and has its bubble open in full.
    void SpeakOn(Vec2 pixel) {
        NotificationWindow& window = *WindowOver(house);
        std::string longest;
        for (int id = 2017; id <= 2031; ++id) longest = std::max(longest, Loc::Get(id), BySize);
        PutIconOn(pixel);
        window.SetText(longest);
        window.Open({});
        game.Wait(0.3);
        EXPECT_TRUE(window.IsOpen());
        EXPECT_NEAR(glm::distance(Vec2{window.Object().Position()}, pixel), 0, 1);
    }
    static bool BySize(const std::string& a, const std::string& b) { return a.size() < b.size(); }
    static Rect PlaceOf(SceneObject& object) { return EventSystem::ScreenRectOf(RectTransform::Of(object)); }
    static Rect PlaceOf(const std::string& path) { return PlaceOf(Element("DefaultPanel/" + path)); }
    // What the HUD shows at the top and at the side, with the pills that stand out of the build buttons.
    static std::vector<SceneObject*> Hud() {
        std::vector<SceneObject*> parts;
        for (const char* path : top) parts.push_back(&Element(std::string("DefaultPanel/") + path));
        for (const SetCableSizeButton* button : Scenes::FindComponents<SetCableSizeButton>()) {
            if (IsShown(button->Object())) parts.insert(parts.end(), {&button->Object(), &button->pill->Object()});
        }
        return parts;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
        return common.x > 0.5f && common.y > 0.5f;
    }

    // The second valley of the lake woods, with a cottage just under the banner and one in the open.
    void BeginValley(glm::ivec2 size, SystemLanguage language) {
        game.Host().screenSize = size;
        Loc::Load(language);
        Do("load 02_02_puzzle\n play\n wait 0.5");
    }
    // Where the player sees the faces of the build buttons that the board shows, in pixels: points across each.
    std::vector<Vec2> BuildButtonFaces() const {
        std::vector<Vec2> points;
        for (const SceneObject* button : game.Modules().constructor->Buttons().Shown()) {
            if (button->GetComponent<Helpers::CableConnector>()->mode == GenericStatus::CUSTOM) continue;
            const Bounds& face = button->GetComponent<MeshFilter>()->sharedMesh->GetBounds();
            for (const float u : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
                for (const float v : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
                    const Vec3 local = glm::mix(face.min, face.max, Vec3{u, 0, v});
                    points.emplace_back(Camera::Main()->WorldToScreenPoint(button->TransformPoint(local)));
                }
            }
        }
        return points;
    }
    static constexpr Point underBanner{5, 7}, inTheOpen{10, 4};
    static constexpr std::array sizes{glm::ivec2{1280, 720}, glm::ivec2{1024, 768}};
    static constexpr std::array languages{SystemLanguage::English, SystemLanguage::German};

    static constexpr float scale = 720.0f / 500;
    static constexpr std::array top{"ProgressBar", "Hint", "TimeScore", "Score", "BtnPause"};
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

// A bubble whose icon stands just under the banner, the clock, the score or the pause button still shows whole: clear
// of them, of the build buttons and of the screen's edges, whatever the screen's shape and language. In the open it
// rests on its icon.
TEST_F(Notifications, ABubbleStandsClearOfTheHud) {
    BeginInTheDark(false);
    const RectTransform& bubble = *WindowOver(house)->Bubble;
    for (const auto& size : {glm::ivec2{1280, 720}, {1024, 768}}) {
        game.Host().screenSize = size;
        const float unit = float(size.y) / 500;
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::German}) {
            Loc::Load(language);
            game.Frames(2);
            ASSERT_TRUE(IsShown("DefaultPanel/Hint"));
            ASSERT_GT(Hud().size(), top.size());
            for (const std::string under : top) {
                const Rect part = PlaceOf(under);
                // Where the window is clamped to the edge, it has no bubble; these pins stay well inside.
                const float x = std::clamp(part.Center().x, 110 * unit, float(size.x) - 110 * unit);
                SpeakOn({x, std::min(part.min.y, float(size.y) - 50 * unit) - 15 * unit});
                const Rect place = EventSystem::ScreenRectOf(bubble);
                SCOPED_TRACE(fmt::format("{}x{} {} under {}", size.x, size.y, EnumName(language), under));
                EXPECT_GT(place.Size().x, 100 * unit);
                EXPECT_EQ(glm::clamp(place.min, {}, Screen::Size()), place.min);
                EXPECT_EQ(glm::clamp(place.max, {}, Screen::Size()), place.max);
                for (SceneObject* other : Hud()) EXPECT_FALSE(Overlap(place, PlaceOf(*other))) << other->Path();
            }
            SpeakOn(Vec2{size} / 2.0f);
            const Rect place = EventSystem::ScreenRectOf(bubble);
            const Vec2 icon{WindowOver(house)->Object().Position()};
            EXPECT_NEAR(place.Center().x, icon.x, 0.5);
            EXPECT_NEAR(place.min.y, icon.y + WindowOver(house)->bubbleLift * unit, 0.5);
        }
    }
}

// A plant's wheel keeps the icons a little off the side of the screen, but not their bubbles, which are wider: one
// there slides off the wheel rather than under it.
TEST_F(Notifications, ABubbleBesideTheOpenWheelStandsClearOfIt) {
    BeginInTheDark(false);
    Select(plant);
    const RectTransform& bubble = *WindowOver(house)->Bubble;
    for (const auto& size : {glm::ivec2{1280, 720}, {1024, 768}}) {
        game.Host().screenSize = size;
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::German}) {
            Loc::Load(language);
            game.Frames(2);
            ASSERT_TRUE(IsShown("PowerPlantInfoPanel/Adjuster/Card"));
            SpeakOn({105 * float(size.y) / 500, float(size.y) / 2});
            const Rect place = EventSystem::ScreenRectOf(bubble);
            SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, EnumName(language)));
            EXPECT_GE(place.min.x, 0);
            EXPECT_FALSE(Overlap(place, PlaceOf(Element("PowerPlantInfoPanel/Adjuster/Card"))));
        }
    }
}

// A selected house's bubble leaves the player its build buttons to tap, and still shows whole: beside them where the
// house stands in the open, and past those under it where the banner leaves it no room above.
TEST_F(Notifications, ASelectedHousesBubbleCoversNoneOfItsBuildButtons) {
    for (const glm::ivec2& size : sizes) {
        for (const SystemLanguage language : languages) {
            BeginValley(size, language);
            for (const Point cottage : {underBanner, inTheOpen}) {
                SCOPED_TRACE(
                    fmt::format("{}x{} {} at {} {}", size.x, size.y, EnumName(language), cottage.x, cottage.y));
                Do(fmt::format("tap {} {}\n wait 0.5", cottage.x, cottage.y));
                NotificationWindow& window = *WindowOver(cottage);
                ASSERT_TRUE(window.IsOpen());
                const std::vector<Vec2> faces = BuildButtonFaces();
                ASSERT_GE(faces.size(), 2 * 25);
                const Rect bubble = EventSystem::ScreenRectOf(*window.Bubble);
                EXPECT_GT(bubble.Size().x, 100 * float(size.y) / 500);
                for (const Vec2& point : faces) EXPECT_FALSE(bubble.Contains(point)) << point.x << " " << point.y;
                // Nor does it take the room of the HUD instead.
                for (SceneObject* part : Hud()) EXPECT_FALSE(Overlap(bubble, PlaceOf(*part))) << part->Path();
            }
        }
    }
}

// Where a bubble hangs below its house, between that house and others, its tail points up at the house that speaks,
// as the pin under a bubble above points down; a bubble above has no tail.
TEST_F(Notifications, ABubbleBelowItsHousePointsUpAtIt) {
    for (const glm::ivec2& size : sizes) {
        for (const SystemLanguage language : languages) {
            BeginValley(size, language);
            NotificationWindow& hanging = *WindowOver(underBanner);
            for (const char* script : {"wait 0.3", "tap 5 7\n wait 0.5"}) {
                SCOPED_TRACE(fmt::format("{}x{} {} after {}", size.x, size.y, EnumName(language), script));
                hanging.Open({});
                Do(script);
                ASSERT_TRUE(hanging.IsOpen());
                const Rect bubble = EventSystem::ScreenRectOf(*hanging.Bubble);
                const Vec2 house{Camera::Main()->WorldToScreenPoint(At(underBanner).Object().Position())};
                ASSERT_LT(bubble.max.y, house.y);
                ASSERT_TRUE(IsShown(hanging.Tail->Object()));
                const auto corners = hanging.Tail->WorldCorners();
                const Vec2 tip = Vec2{corners[0] + corners[3]} / 2.0f;
                const Vec2 base = Vec2{corners[1] + corners[2]} / 2.0f;
                const float unit = float(size.y) / 500;
                EXPECT_NEAR(base.y, bubble.max.y, 3 * unit);
                EXPECT_TRUE(base.x > bubble.min.x && base.x < bubble.max.x);
                EXPECT_GT(tip.y, bubble.max.y + 10 * unit);
                // Towards the house, within a few degrees.
                EXPECT_GT(glm::dot(glm::normalize(tip - base), glm::normalize(house - base)), std::cos(0.1f));
            }
            Do("tap 10 4\n wait 0.5");
            ASSERT_TRUE(WindowOver(inTheOpen)->IsOpen());
            EXPECT_FALSE(IsShown(WindowOver(inTheOpen)->Tail->Object()));
        }
    }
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
