/*
 * Tests the switching of panels and several small widgets on a bare touch screen. A test builds
 * its widget under the shared screen, drives it by messages, taps or direct calls, lets frames
 * pass and reads the outcome from the scene. Time moves on with the frames a test runs, so the
 * frame counts are part of what is checked.
 */
#include "engine/audio/AudioListener.h"
#include "framework/Messenger.h"
#include "support/LogCapture.h"
#include "support/TouchScreen.h"
#include "ui/RetinaUi.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/hud/ColorFlashing.h"
#include "ui/info/EntityPreview.h"
#include "ui/widgets/MenuExpander.h"
#include "ui/widgets/SceneWidgets.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

using Content::Ui;
using enum UIPanelType;

class Panels : public testing::Test, public TouchScreen, public Owner {};

// Writes down what the manager does with it.
struct Witness : UIPanel {
    Witness(UIPanelType panelType, std::string& diary) : notes(diary) { type = panelType; }
    void Focus() override { notes += "focus" + std::to_string(int(type)) + " "; }

    std::string& notes;
};

TEST_F(Panels, AreSwitchedInOnePassInSceneOrder) {
    std::string notes;
    SceneObject& root = SceneObject::Create("UI");
    SceneObject& layer = root.AddChild("Layer");
    // Two panels share the type DEFAULT, with MENU between them, so that the diary can tell the
    // scene's order from an order by type.
    for (const UIPanelType type : {DEFAULT, MENU, DEFAULT})
        Ui::Screen(layer, "Panel").Hidden().Add<Witness>(type, notes);
    const auto note = [&](const char* what, UIPanelType type) { notes += what + std::to_string(int(type)) + " "; };
    Messenger::AddListener<NExitPanel>(this, [&](const auto& msg) { note("exit", msg.type); });
    Messenger::AddListener<NEnterPanel>(this, [&](const auto& msg) { note("enter", msg.type); });
    const auto after = [&](const auto& message) {
        Messenger::Dispatch(message);
        // Hands over the diary and empties it, so that an expectation sees just what its own
        // message caused.
        return std::exchange(notes, {});
    };

    UIManager manager;
    Support::LogCapture log;
    // The layer is handed over in place of the root, so no panels are found and the request that
    // follows does nothing.
    after(NSceneLoaded{SceneName::UI, {&layer}});
    EXPECT_THAT(log.problems, testing::HasSubstr("cannot find UI root"));
    EXPECT_EQ(after(CShowPanel{.panelType = MENU}), "");

    EXPECT_EQ(after(NSceneLoaded{SceneName::UI, {&root}}), "");
    EXPECT_EQ(after(CShowPanel{.panelType = MENU}), "focus80 enter80 ");
    // The pass goes down the scene: the first DEFAULT (10) gets the focus, MENU (80) exits, the
    // second DEFAULT gets the focus. A single enter follows at the end, though two panels opened.
    EXPECT_EQ(after(CShowPanel{.panelType = DEFAULT}), "focus10 exit80 focus10 enter10 ");
    EXPECT_EQ(after(CToggleUI{true}), "");
    EXPECT_FALSE(manager.Panels()[0]->Visible());
    EXPECT_EQ(after(CToggleUI{false}), "focus10 focus10 enter10 ");
    // The scene has no BUILD panel. Both DEFAULT panels exit and the enter message names BUILD
    // (20), yet the current panel stays DEFAULT.
    EXPECT_EQ(after(CShowPanel{.panelType = BUILD}), "exit10 exit10 enter20 ");
    EXPECT_EQ(manager.CurPanel(), DEFAULT);
}

TEST_F(Panels, AMessageButtonClicksOnlyWhileItIsInteractable) {
    int clicks = 0;
    Messenger::AddListener<NGUIButtonClick>(this, [&](const auto&) { ++clicks; });
    const Ui box = screen.Box("Link", Color::White()).Size(100, 100);
    auto& link = box.Add<OpenUrlBtn>("https://example.org/");
    Tap(Middle(box));
    link.SetInteractable(false);
    Tap(Middle(box));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(run.host.openedUrls, testing::ElementsAre("https://example.org/"));
}

TEST_F(Panels, TheScaleFollowsTheScreensHeightWithinItsLimits) {
    auto& retina = screen.Object().Parent()->AddComponent<RetinaUi>();
    // The scale is the height over 500, held between 0.5 and 4: 1080 gives 2.16, 200 would give
    // 0.4 and 2400 would give 4.8.
    const std::pair<int, float> cases[] = {{1080, 2.16f}, {200, 0.5f}, {2400, 4}};
    for (const auto& [height, scale] : cases) {
        run.host.screenSize.y = height;
        run.Frames();
        EXPECT_EQ(RetinaUi::ScaleFactor(), scale);
        EXPECT_EQ(screen.Get<CanvasScaler>().ScaleFactor(), scale);
    }

    // What the frame's updates change counts in the same frame, whichever of them runs first.
    struct NewReference : Component {
        Ref<RetinaUi> retina;
        void OnUpdate() override {
            // The reference is cleared as it is used, so the change is made once: 1000 pixels over
            // 1000 then give 1 instead of 2.
            if (retina) std::exchange(retina, {})->scaleFromSize = 1000;
        }
    };
    run.host.screenSize.y = 1000;
    run.Frames();
    EXPECT_EQ(RetinaUi::ScaleFactor(), 2);
    screen.Object().AddComponent<NewReference>().retina = &retina;
    run.Frames();
    EXPECT_EQ(RetinaUi::ScaleFactor(), 1);
}

TEST_F(Panels, TwoSoundSwitchesAgree) {
    const auto addSwitch = [this](Vec2 corner) {
        const Ui button = screen.Box("Sound", Color::White()).At(corner).Size(50, 50).Pressable();
        button.Add<AudioSwitchBtn>().soundWave = button.Child("Wave");
        return button;
    };
    const Ui one = addSwitch(Anchor::left), other = addSwitch(Anchor::right);
    Tap(Middle(one));
    EXPECT_EQ(AudioListener::Volume(), 0);
    // This switch was not touched; it follows the volume that both share.
    EXPECT_FALSE(other["Wave"].Object().ActiveSelf());
    Tap(Middle(other));
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(Panels, AStripClosesSomeTimeAfterThePointerLeavesUnlessItComesBack) {
    const Ui box = screen.Child("Strip").Size(1, 40).Hidden();
    auto& strip = box.Add<Wobb::GUI::MenuExpander>();
    strip.closedValue = 50;
    strip.openedValue = 250;
    strip.ExitCloseDelay = 1;
    // The strip is shown after its values are set, so that its first frame already works with
    // them.
    box.Object().SetActive(true);
    const auto widthAfter = [&](int frames) {
        run.Frames(frames);
        return box.GetRect().Size().x;
    };
    PointerEventData pointer;

    EXPECT_EQ(widthAfter(1), 50);
    strip.Open();
    // Halfway from 50 to 250, so the whole way takes about 60 frames.
    EXPECT_NEAR(widthAfter(30), 150, 1);
    strip.OnPointerExit(pointer);
    run.Frames(40);
    strip.OnPointerEnter(pointer);
    EXPECT_EQ(widthAfter(120), 250);
    strip.OnPointerExit(pointer);
    EXPECT_EQ(widthAfter(125), 50);
}

TEST_F(Panels, ColoursCycleFromTheFirstFrame) {
    const Ui box = screen.Box("Lamp", Color::Clear());
    auto& flashing = box.Add<ColorFlashing>();
    // The empty entry has to be passed over without keeping the lamp from its colour.
    flashing.colorObjects = {nullptr, box};
    flashing.colors = {Color::White(), Color::Black()};
    for (const Color expected : {Color::White(), Color::Black(), Color::White()}) {
        // With the 28 frames below, a round lasts 30, so the colour is read at frames 2, 32 and
        // 62.
        run.Frames(2);
        EXPECT_EQ(box.Get<Image>().color, expected);
        run.Frames(28);
    }
}

TEST_F(Panels, ASharedPreviewStaysUntilEachShowHasHadItsHide) {
    auto& preview = screen.Child("Preview").Add<EntityPreview>();
    // A Hide without a Show must not count. If it did, the two Shows and one Hide below would come
    // to zero and the preview would vanish too early.
    preview.Hide();
    preview.Show();
    preview.Show();
    preview.Hide();
    EXPECT_TRUE(preview.Object().ActiveSelf());
    preview.Hide();
    EXPECT_FALSE(preview.Object().ActiveSelf());
}

}  // namespace
}  // namespace Corvane
