/*
 * Drives buttons, sliders, text fields, lists and alerts with simulated fingers and keys, then
 * checks what they report. Tests place widgets on the canvas, run frames so that these have a
 * position, and aim at Middle of an element or at fixed pixels. Buttons made by CountingButton add
 * to the shared clicks counter, so a test proves both that a click arrived and that no other did.
 */
#include "content/kit/DialogScreen.h"
#include "engine/platform/Dialogs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/TouchScreen.h"

#include <gmock/gmock.h>

namespace Corvane::Content {
namespace {

struct WidgetTest : testing::Test, TouchScreen {
    // Runs frames before returning, so the caller can ask for the button's position at once. The
    // handler holds this, and a test with several buttons counts them together.
    Ui CountingButton(Ui parent) {
        const Ui button = parent.PrimaryButton("Button", "Go").OnClick([this] { ++clicks; });
        run.Frames();
        return button;
    }

    int clicks = 0;
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenTheFingerIsLiftedOnIt) {
    const Vec2 middle = Middle(CountingButton(screen));
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // A press carried off the button and a press that the system cancels both end without a click,
    // so the count stays at 1.
    Slide(middle, middle + Vec2{200, 0});
    Release(middle + Vec2{200, 0});
    Press(middle);
    InputQueue::Get().Cancel(0, middle);
    run.Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonOutOfReachAnswersNeitherFingerNorKey) {
    const Ui panel = Ui::Screen(screen.Object(), "Panel").With<CanvasGroup>();
    const Ui button = CountingButton(panel);
    // Starts below the panel at order -1; the "covered" case lifts it to 1 and so puts its
    // backdrop over the button.
    const Ui cover = Ui::Screen(SceneObject::Create("Other"), "Cover", -1);
    cover.Backdrop();
    const std::map<std::string, std::function<void(bool)>> obstacles{
        {"disabled", [&](bool on) { button.Get<Button>().SetInteractable(!on); }},
        {"canvas off", [&](bool on) { panel.Get<Canvas>().SetEnabled(!on); }},
        {"group off", [&](bool on) { panel.Get<CanvasGroup>().interactable = !on; }},
        {"covered", [&](bool on) { cover.Get<Canvas>().SetSortingOrder(on ? 1 : -1); }},
    };
    for (const auto& [name, set] : obstacles) {
        clicks = 0;
        Tap(Middle(button));
        PressKey(Key::Enter);
        set(true);
        PressKey(Key::Enter);
        Tap(Middle(button));
        set(false);
        // The tap and the Enter before the obstacle make 2, and those behind it must add nothing.
        // As the obstacle is lifted again, the next round also proves that the button recovers.
        EXPECT_EQ(clicks, 2) << name;
    }
}

TEST_F(WidgetTest, WorldCanvasIsTouchedThroughItsCamera) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.isMain = true;
    const Ui sign = Ui::InWorld(SceneObject::Create("World"), "Sign", 0.02f);
    sign.Object().SetPosition({2, 1, 10});
    sign.Object().SetEulerAngles({0, 30, 0});
    const Rect area = Engine::EventSystem::ScreenRectOf(CountingButton(sign).GetRect());
    // Two pixels beyond the corner of the button's screen area must miss, so the single click
    // comes from the tap on the sign's own position.
    Tap(area.max + 2.0f);
    Tap(camera.WorldToScreenPoint({2, 1, 10}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SliderFollowsTheFingerInWholeStepsWithinItsRange) {
    const Ui element = screen.Slider("Slider", 10, 20).Width(228);
    std::vector<float> heard;
    element.Get<Slider>().onValueChanged.Add([&](float value) { heard.push_back(value); });
    // The track runs from 400 to 600, so x = 504 means 10 + 10 * 104 / 200 = 15.2, which rounds to
    // 15.
    Press({504, 250});
    // 15.3 rounds to 15 again and is not reported, and the finger may leave the slider's height
    // without losing it. The next move lies past the end and stops at 20.
    Move({506, 400});
    Move({900, 250});
    EXPECT_THAT(heard, testing::ElementsAre(15, 20));
    EXPECT_EQ(Middle(element["Track/Handle"]), Vec2(600, 250));
}

TEST_F(WidgetTest, TextFieldTakesKeysWhileItIsSelected) {
    const Ui element = screen.TextInput("Field").Width(200);
    TextField& field = element.Get<TextField>();
    field.SetText("old");
    field.characterLimit = 4;
    Tap(Middle(element));
    InputQueue::Get().Type("blåbær");
    run.Frames();
    // Typing replaces the "old" that was there, and the limit counts characters, not bytes: å
    // takes two bytes in UTF-8 but one place.
    EXPECT_EQ(field.GetText(), "blåb");
    PressKey(Key::Backspace);
    PressKey(Key::Backspace);
    // A tap elsewhere ends the selection, so the "x" typed next must not reach the field.
    Tap({10, 10});
    InputQueue::Get().Type("x");
    run.Frames();
    EXPECT_EQ(element["Text"].Get<Text>().GetText(), "bl");
}

TEST_F(WidgetTest, ListScrollsInsteadOfClickingGlidesOnAndSpringsBack) {
    const Ui list = screen.ScrollList("List", Vertical, 0).Size(200, 200);
    const Ui content = list["Viewport/Content"];
    for (int i = 0; i < 30; ++i) CountingButton(content);
    // Grows as the content moves up; 0 is the top of the list.
    const auto scrolled = [&] { return content.GetRect().AnchoredPosition().y; };

    Tap({500, 100});  // A button lies here, outside the viewport.
    Slide({500, 200}, {500, 300});
    EXPECT_NEAR(scrolled(), 100, 0.01f);
    Release({500, 300});
    run.Wait(3);
    // The finger moved the content by 100; the rest is the glide after its release.
    EXPECT_GT(scrolled(), 250);
    EXPECT_EQ(clicks, 0);

    list.Get<ScrollView>().SetNormalizedPosition(Vertical, 1);
    Slide({500, 300}, {500, 200});
    // Past the top the content resists: a pull of 100 moves it by between 20 and 60.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-60)));
    Release({500, 200});
    run.Wait(1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(WidgetTest, AlertsWaitTheirTurnAndBlockWhatIsBelow) {
    BuildDialogScreen();
    const Ui below = CountingButton(screen).Corner(Anchor::topLeft);
    std::string answers;
    const auto ask = [&](std::string message) {
        // The handlers run long after ask has returned, so they hold their own copy of message,
        // while answers belongs to the test and is shared.
        Dialogs::ShowAlert({"Title",
                            message,
                            {{"Yes", AlertButton::Role::Positive, [&, message] { answers += message + "+"; }},
                             {"No", AlertButton::Role::Negative, [&, message] { answers += message + "-"; }}}});
    };
    for (const char* message : {"a", "b", "c"}) ask(message);
    run.Frames();

    // The first alert covers the button, so this tap is lost; the same tap after the third answer
    // gives the one click.
    Tap(Middle(below));
    Tap(Middle(Ui(*Scenes::Find("Alert/Card/Buttons/Positive"))));
    // Back gives the negative answer to "b", then Enter the positive one to "c".
    PressKey(Key::Back);
    PressKey(Key::Enter);
    Tap(Middle(below));
    EXPECT_EQ(answers, "a+b-c+");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Corvane::Content
