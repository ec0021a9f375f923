/*
 * Builds the tutorial layer: two animated hand markers, one for taps and one for swipes, and a
 * text bubble with an arrow and a button. BuildTutorialPanel makes the screen, then AddHand and
 * AddTextbox put the parts on it and give the hinter and textbox components what they refer to.
 * The poses work out position, scale and alpha afresh from the time `t`, so they keep nothing
 * between calls. They find their parts by the names "Hand" and "Ring", which AddHand has to use as
 * well.
 */
#include "content/hud/HudScreens.h"
#include "content/kit/Ui.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "ui/tutorial/Hinters.h"
#include "ui/tutorial/Textbox.h"
#include "ui/tutorial/TutorialPanel.h"

namespace Corvane::Content {
namespace {

constexpr float bubbleWidth = 360;
constexpr float handSize = 60;
constexpr Vec2 fingertip{25.0f / 64, 60.0f / 64};
constexpr float ringSize = 46;
constexpr float swipeLength = 130;

// How far a part of a loop has come, eased, when the whole is at `t`.
float During(float from, float to, float t, Ease ease = Ease::InOutSine) {
    return Eased(ease, InverseLerp(from, to, t));
}

// Uses the CanvasGroup without a check, so a part posed here must have been given one, as AddHand
// does.
void Pose(SceneObject& part, Vec2 position, float scale, float alpha) {
    RectTransform::Of(part).SetAnchoredPosition(position);
    part.SetLocalScale(Vec3{scale});
    part.GetComponent<CanvasGroup>()->alpha = alpha;
}

// The hand comes in from beside its target, so that the target stays in view, presses, and a ring spreads.
void PoseTap(SceneObject& marker, float t) {
    // At 1 the hand is drawn back by (5, -11) at scale 1.05; at 0 it touches the target at scale
    // 0.9. It ends as far away as it began, so the loop closes without a jump.
    const float away = 1 - During(0.1f, 0.35f, t) + During(0.55f, 0.9f, t);
    Pose(*marker.Find("Hand"), Vec2(5, -11) * away, 0.9f + 0.15f * away, 1);
    const float spread = During(0.35f, 0.95f, t, Ease::OutCubic);
    // The test keeps the ring unseen before the press, where the formula alone would give full
    // alpha. At a spread of 0.5 the scale is 0.8 and the alpha 0.75.
    Pose(*marker.Find("Ring"), {}, 0.3f + spread, spread > 0 ? 1 - spread * spread : 0);
}

AnimatorController::State Swipe(const std::string& name, float direction) {
    const auto pose = [direction](SceneObject& marker, float t) {
        const Vec2 position{0, direction * swipeLength * During(0.2f, 0.75f, t)};
        // The touch is complete at 0.2, when the movement starts, and is let go from 0.78, just
        // after it ends at 0.75. The hand has faded out by 1, which hides its return to the start.
        const float touching = During(0.05f, 0.2f, t) - During(0.78f, 0.9f, t);
        Pose(*marker.Find("Hand"), position, 1.05f - 0.15f * touching, During(0, 0.1f, t) - During(0.85f, 1, t));
        Pose(*marker.Find("Ring"), position, 0.7f, touching);
    };
    return {.name = name, .seconds = 1.6f, .pose = pose, .next = name};
}

template <class Kind> void AddHand(Ui screen, const char* name, AnimatorController animation) {
    const Ui marker = screen.Child(name).At(Anchor::bottomLeft).Size(0, 0).Untouchable();
    marker.Disc("Ring", theme.gold, ringSize).Centered().Outline(4).With<CanvasGroup>();
    // The pivot comes after Centered, which would reset it. With it the fingertip, not the middle
    // of the icon, lies on the marker's point, and the hand turns and scales about that tip.
    const Ui hand = marker.Icon("Hand", "HintHand", handSize).Tint(Color::Hex(0xFFFFFF)).Centered().Pivot(fingertip);
    hand.With<CanvasGroup>().Object().SetLocalEulerAngles({0, 0, 20});
    marker.Add<Animator>(std::move(animation));
    marker.Add<Kind>().canvasScaler = screen;
}

// Paper, unlike the ink of the cards: it has to stand out from the panels that it points at.
void AddTextbox(Ui screen) {
    const Ui box = screen.Child("Textbox").At(Anchor::bottomLeft).Size(0, 0);
    auto& textbox = box.Add<Textbox>();
    textbox.scaler = screen;
    // Only the width is fixed, so the height follows the text. Padding needs the layout that
    // Column adds and has to come after it.
    const Ui bubble = box.Card("Square").Tint(theme.paper).Centered().Width(bubbleWidth).Column().Padding(18, 14);
    textbox.square = bubble;
    textbox.text = bubble.Paragraph("Text").Plain().Tint(theme.ink);
    textbox.arrow = box.Icon("Arrow", "BubbleArrow", 24).Centered();
    const Ui button = box.PrimaryButton("Button", "").Shadow();
    textbox.button = button;
    textbox.buttonLabel = button["Label"];
}

}  // namespace

void BuildTutorialPanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "TutorialPanel", ScreenOrder::hud);
    screen.Add<TutorialPanel>().type = UIPanelType::TUTORIAL;
    AddHand<TappHinter>(screen, "TappHinter", {.states = {{"Tap", 1.3f, PoseTap, "Tap"}}});
    AddHand<SwipeHinter>(screen, "SwipeHinter",
                         {.states = {Swipe("Down", -1), Swipe("Up", 1)},
                          .transitions = {{"Up", "Up", "Down"}, {"Up", "Down", "Up", false}}});
    AddTextbox(screen);
}

}  // namespace Corvane::Content
