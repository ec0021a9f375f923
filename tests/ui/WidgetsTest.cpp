/*
 * Tries out spare widgets on a test screen laid over the running game: buttons for the clock and
 * the level, labels, pictures, the tutorial's text box and the map's debugging aid. A test adds
 * its widgets, lets frames pass so that they start, and then acts by taps or messages. What it
 * checks is mostly the game's own state, such as the clock, the current panel or the place of the
 * camera, because the widgets work through the same modules as the real screens.
 */
#include "content/kit/Ui.h"
#include "engine/canvas/EventSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "framework/ResourceManager.h"
#include "framework/localization/Loc.h"
#include "level/LevelManager.h"
#include "level/save/SaveDataManager.h"
#include "support/HudTest.h"
#include "ui/dev/DeveloperAids.h"
#include "ui/hud/TimeScore.h"
#include "ui/map/NodeMap.h"
#include "ui/tutorial/Textbox.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/NavigationButtons.h"
#include "ui/widgets/SceneWidgets.h"

namespace Corvane::Testing {
namespace {

using Content::Ui;

// The widgets that no screen of the game carries, on a screen of their own over the real game.
class SpareWidgets : public HudTest {
protected:
    // The name serves as the button's label and as its path under the screen, which is how Tap
    // finds it again.
    Ui NewButton(const char* name, Vec2 place = {}) const {
        return screen.PrimaryButton(name, name).At(Anchor::center, place);
    }
    void Tap(const char* name) {
        // A button that was just added gets two frames to start and to be laid out before a finger
        // looks for it.
        game.Frames(2);
        game.TapUi(std::string("Spare/") + name);
    }

    static constexpr const char* firstLevel = "01_01_grunnleggende";
    // The screen is 500 units high, whatever its pixels: at a height of 720, one unit is 1.44
    // pixels.
    const Ui screen = Ui::Screen(SceneObject::Create("Test"), "Spare", 500);
};

TEST_F(SpareWidgets, StopTheClockReloadTheLevelAndLeaveIt) {
    NewButton("Stop", {-330, 90}).With<PauseGame>();
    // The same widget with its flag turned off sets the clock going again.
    NewButton("Go", {-330, 30}).Add<PauseGame>().pause = false;
    NewButton("Reload", {-330, -30}).With<ReloadLevelBtn>();
    NewButton("Leave", {-330, -90}).With<GotoMenuBtn>();
    MeshRenderer& prop = MeshRenderer::Attach(SceneObject::Create("Prop"), nullptr, nullptr);
    prop.Object().AddComponent<HideInLevelMenu>();
    game.Frames(2);
    // No level is loaded yet, so the prop is hidden; it comes back with the level and goes again
    // when the level is left.
    EXPECT_FALSE(prop.Enabled());

    game.Load(firstLevel);
    Do("play");
    EXPECT_TRUE(prop.Enabled());
    Tap("Stop");
    EXPECT_TRUE(PlexaTime::paused());
    Tap("Go");
    EXPECT_FALSE(PlexaTime::paused());

    // Recording starts after the first load, so the one entry expected below is the reload.
    const auto& loads = Record<NLevelLoaded>();
    Tap("Reload");
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(game.Panel(), UIPanelType::DEFAULT);

    Tap("Leave");
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);
    EXPECT_EQ(game.Modules().level->CurrentLevel(), nullptr);
    EXPECT_FALSE(prop.Enabled());
}

TEST_F(SpareWidgets, TheScoreLabelShowsThePlainNumber) {
    const Ui label = screen.Label("Score");
    label.Add<ScoreDisplay>().scoreLabel = label;
    game.Frames(2);
    Messenger::Dispatch(NScoreUpdated{.score = 1234.5f});
    EXPECT_EQ(Reading("Spare/Score"), "1234.5");
}

TEST_F(SpareWidgets, APictureIsReplacedOnlyByOneThatIsNamed) {
    constexpr int unknownText = 999, spriteText = 1001;
    const SpritePtr lock = ResourceManager::LoadSprite("IconLock"), trophy = ResourceManager::LoadSprite("IconTrophy");
    // The text with this number is the name of the picture to load, so the trophy is registered
    // under whatever that text says.
    Resources::Register<Sprite>("Sprites/" + Loc::Get(spriteText), [=] { return trophy; });
    const Ui store = screen.Icon("Store", "IconLock"), kept = screen.Icon("Kept", "IconLock");
    const Ui localized = screen.Icon("Localized", "IconLock");
    store.Add<ChangeSpriteIfAndroid>().replacementSprite = trophy;
    kept.Add<LocalizedSprite>(unknownText);
    localized.Add<LocalizedSprite>(spriteText);
    game.Frames(2);
    EXPECT_EQ(store.Get<Image>().sprite, trophy);
    // No picture can be found by way of this number, so the old one stays instead of being
    // replaced by nothing.
    EXPECT_EQ(kept.Get<Image>().sprite, lock);
    EXPECT_EQ(localized.Get<Image>().sprite, trophy);
}

TEST_F(SpareWidgets, EveryTextBoxNeedsItsOwnAnswerAndOpensTowardsTheMiddle) {
    Begin(Hamlet(20, 20));
    const auto& flights = Record<CZoomToCoord>();
    const Ui left = NewButton("Left", {-330, 0}), right = NewButton("Right", {300, 0});
    auto& tester = screen.Add<TextboxTester>();
    // The tester opens one box beside this element by itself, and another beside the button when
    // that is tapped.
    tester.rectTransform = left;
    tester.btn = right;
    game.Frames(2);
    const auto& box = *Scenes::FindComponent<UI::Textbox>();
    const auto bubbleX = [&] { return box.square->WorldCenter().x; };
    EXPECT_GT(bubbleX(), game.PointOfUi("Spare/Left").x);
    // 640 is the middle of a screen 1280 wide. The left button stands at 640 - 330 * 1.44, about
    // 165, and the right one at 640 + 300 * 1.44 = 1072, so both bubbles must lie between their
    // button and 640.
    EXPECT_LT(bubbleX(), 640);
    Tap("Right");
    EXPECT_LT(bubbleX(), game.PointOfUi("Spare/Right").x);
    EXPECT_GT(bubbleX(), 640);
    // A box that points at an element of the interface must not move the camera.
    EXPECT_TRUE(flights.empty());

    // Two boxes have been asked for by now: the first answer brings up the waiting one, and the
    // second closes the window.
    for (const bool staysUp : {true, false}) {
        game.Tap(box.button->GetRect().WorldCenter());
        EXPECT_EQ(IsShown(box.Object()), staysUp);
    }
}

// At 720 pixels a unit is 1.44 pixels, so a target of 48 units keeps the box 48 / 1.44 units off its middle, and a
// lift of 5 % of the screen is 25 units.
TEST_F(SpareWidgets, TheTextBoxStandsOffItsElementAndHangsBelowATargetAtTheTop) {
    Begin(Hamlet(20, 20));
    const Ui target = screen.Child("Target").Size(48, 48);
    const auto& box = *Scenes::FindComponent<UI::Textbox>(true);
    struct Case {
        float height;  // Of the target, as a share of the screen.
        Vec2 screenOffset;
        float above;  // Pixels from the target's middle to the box.
    };
    // The lift of 0.05 adds 36 pixels to the 48, which makes 84. At 0.9 of the height the sign
    // turns, because the box hangs below.
    for (const Case& each : {Case{0.1f, {}, 48}, {0.5f, {0, 0.05f}, 48 + 0.05f * 720}, {0.9f, {}, -48}}) {
        target.GetRect().SetAnchors({0.5f, each.height});
        Messenger::Dispatch(
            CShowTextBox{.uiElement = &target.Object(), .text = "Hello", .screenOffset = each.screenOffset});
        game.Frames();
        const Vec2 middle = target.GetRect().WorldCenter();
        EXPECT_NEAR(box.Object().Position().y - middle.y, each.above, 0.05f) << each.height;
        EXPECT_NEAR(box.Object().Position().x, middle.x, 0.05f) << each.height;
    }
    // Below a target at the top, a gap of a 25th of the bubble lies between the box and the bubble's upper edge. The
    // button is measured from the box: 5 units beyond where the bubble would end without that gap.
    Messenger::Dispatch(CShowTextBox{.uiElement = &target.Object(), .text = "Hello", .showButton = true});
    // The target still stands at 0.9, where the last case of the loop left it, so this box hangs
    // below it too.
    game.Frames();
    const Rect bubble = EventSystem::ScreenRectOf(*box.square);
    EXPECT_NEAR(box.Object().Position().y - bubble.max.y, 0.04f * bubble.Size().y, 0.05f);
    const Rect button = EventSystem::ScreenRectOf(box.button->GetRect());
    EXPECT_NEAR(box.Object().Position().y - button.max.y, bubble.Size().y + 5 * 1.44f, 0.05f);
}

TEST_F(SpareWidgets, TheMapDebuggerFakesAWinAndMovesTheCamera) {
    NodeMapDebugger::CompleteLevel(firstLevel, 2);
    // The two stars count towards the total, and the win opens a second level on the map.
    Do("wait 2\n expect totalStars == 2\n expect map.openLevels == 2");

    auto& debugger = screen.Add<NodeMapDebugger>();
    debugger.cam = Scenes::FindComponent<NodeMap>()->cam;
    const Vec3 before = debugger.cam->Object().Position();
    debugger.focusTarget = before + axisRight * 30.0f;
    debugger.MoveIntoFocus();
    game.Wait(1.5);
    // The camera glides to its target 30 units away; being more than halfway there is enough, so
    // the test does not depend on the exact speed.
    EXPECT_GT(debugger.cam->Object().Position().x, before.x + 15);
}

}  // namespace
}  // namespace Corvane::Testing
