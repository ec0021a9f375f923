#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "play/script/PlaySession.h"
#include "play/script/Script.h"
#include "ui/notifications/NotificationWindow.h"

#include <gtest/gtest.h>

namespace Corvane::Testing {
namespace {

Rect ScreenRectAt(const std::string& path) {
    const SceneObject* object = Scenes::FindIncludingInactive(path);
    if (!object) throw Play::PlayFailure(path + " is not there");
    return EventSystem::ScreenRectOf(*object->GetComponent<RectTransform>());
}

// In units of a screen 500 high, from a card's lower edge down to the top of the meter.
float RoomOverTheMeter(const std::string& card) {
    return (ScreenRectAt(card).min.y - ScreenRectAt("DefaultPanel/HzMeter").max.y) * 500 / Screen::Size().y;
}

TEST(Cards, KeepClearOfTheMeterBeforeAndAfterALevelOnAScreenOfAnyShape) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << 'x' << size.y);
        Play::PlaySession game({.size = size});
        game.Start();
        game.Load("01_04_lines");
        EXPECT_GE(RoomOverTheMeter("PausePanel/Card"), 11.9f);
        Play::RunScriptText(game, "solve 01_04_lines\nwait 1");
        ASSERT_TRUE(game.Won());
        EXPECT_GE(RoomOverTheMeter("GameOverPanel/Card"), 11.9f);
        EXPECT_LE(ScreenRectAt("GameOverPanel/Card/Content/Stars/Row").max.y, Screen::Size().y);
    }
}

// A play-test's card also shows the picture that goes with the upload, and is the tallest: before and during the test
// it stays whole on the screen, and clear of the meter.
TEST(Cards, ShowAPlayTestWholeAndClearOfTheMeter) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << 'x' << size.y);
        Play::PlaySession game({.size = size});
        game.Start();
        Play::RunScriptText(game, "tap-ui Doors/Editor\ntap-ui ModalWindow/Card/Buttons/OK\n"
                                  "drag-ui ToolbarContainer/Hydro 5 7\nwait 0.3\ntap-ui ContextMenu/Drop\n"
                                  "tap-ui LevelEditor/Level/Play\nwait 1");
        ASSERT_TRUE(Scenes::Find("PausePanel/Card/Screenshot"));
        const auto whole = [] {
            EXPECT_LE(ScreenRectAt("PausePanel/Card").max.y, Screen::Size().y);
            EXPECT_GE(RoomOverTheMeter("PausePanel/Card"), 11.9f);
        };
        whole();
        Play::RunScriptText(game, "play\nwait 1\nback\nwait 1");
        ASSERT_TRUE(Scenes::Find("PausePanel/Card/Buttons/Restart"));
        whole();
    }
}

// The topmost thing that a finger finds on the middle of an element, which is also the last thing drawn there. An
// element that fingers pass through is made touchable for the question.
const SceneObject* TopmostAt(SceneObject& element) {
    for (SceneObject* part = &element; part && !part->GetComponent<Canvas>(); part = part->Parent())
        if (auto* group = part->GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
    return EventSystem::HitAt(EventSystem::ScreenPointOf(*element.GetComponent<RectTransform>())).object;
}

bool Under(SceneObject& element, const char* screen) {
    const SceneObject* topmost = TopmostAt(element);
    return topmost && topmost->IsChildOf(*Scenes::Find(screen));
}

SceneObject& OutputBadge() {
    for (NotificationWindow* window : Scenes::FindComponents<NotificationWindow>())
        if (window->owner && window->ProducerIcon->ActiveSelf()) return window->iconContainer->Object();
    throw Play::PlayFailure("no plant shows its output");
}

// The intro and pause cards, with their shading, lie over the plant's output and over the event markers of the progress
// bar, which comes and goes with the HUD.
TEST(Cards, LieOverTheBoardAndTheHud) {
    Play::PlaySession game;
    game.Start();
    game.Load("01_07_utfall");
    SceneObject& marker = *Scenes::FindIncludingInactive("MiniCards/MiniCard");
    EXPECT_TRUE(Under(OutputBadge(), "PausePanel"));
    EXPECT_FALSE(marker.GetComponentInParent<Canvas>()->IsShown());

    Play::RunScriptText(game, "play\nwait 1");
    EXPECT_TRUE(TopmostAt(OutputBadge())->IsChildOf(OutputBadge()));
    EXPECT_TRUE(TopmostAt(marker)->IsChildOf(marker));

    Play::RunScriptText(game, "tap-ui BtnPause\nwait 1");
    EXPECT_TRUE(Under(OutputBadge(), "PausePanel"));
    EXPECT_TRUE(Under(marker, "PausePanel"));
}

// The sparks of the progress bar are drawn with the HUD, so the pause card hides them.
TEST(Cards, HideTheSparksOfTheProgressBar) {
    Play::PlaySession game;
    game.Start();
    game.Load("01_04_lines");
    Play::RunScriptText(game, "play\nwait 1\ntap-ui BtnPause\nwait 1");
    auto& sparks = *Scenes::Find("ProgressBar/Sparks")->GetComponent<ParticleSystem>();
    const Color magenta{1, 0, 1, 1};
    sparks.worldSpace = true;  // The bar moves them on with its cap.
    sparks.velocity = sparks.velocityJitter = sparks.gravity = {};
    sparks.lifetime = {10, 10};
    sparks.size = {60, 60};
    sparks.color = magenta;
    sparks.otherColor.reset();
    sparks.fadeIn = sparks.fadeOut = 0;
    const Vec2 middle = Screen::Size() / 2.0f;
    const auto magentaShown = [&] {
        sparks.Object().SetPosition({middle, 0});
        sparks.Emit(20);
        game.Frames(2);
        const Bitmap picture = game.Host().Screenshot();
        int shown = 0;
        for (int y = -20; y <= 20; ++y)
            for (int x = -20; x <= 20; ++x) {
                const Color pixel = picture.Pixel(int(middle.x) + x, int(middle.y) + y);
                shown += pixel.r > 0.8f && pixel.g < 0.2f && pixel.b > 0.8f;
            }
        return shown;
    };
    EXPECT_EQ(magentaShown(), 0);
    Play::RunScriptText(game, "tap-ui PausePanel/Card/Continue\nwait 0.5");
    EXPECT_GT(magentaShown(), 0);
}

}  // namespace
}  // namespace Corvane::Testing
