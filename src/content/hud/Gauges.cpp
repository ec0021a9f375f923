/*
 * Builds the HUD of a level in play, from the progress bar at the top to the frequency meter at
 * the bottom. Each gauge is made the same way: a helper lays out its parts under the screen, adds
 * the component that drives them and hands it the parts that change. BuildDefaultPanel calls the
 * helpers in turn. The gauges in the upper left corner are placed by shared sizes, so a change to
 * one moves the next.
 */
#include "content/hud/HudParts.h"
#include "content/hud/HudScreens.h"
#include "engine/canvas/Image.h"
#include "engine/render/ParticleSystem.h"
#include "simulation/HzMonitor.h"
#include "ui/UIButton.h"
#include "ui/hud/ColorFlashing.h"
#include "ui/hud/DefaultPanel.h"
#include "ui/hud/HzMeter.h"
#include "ui/hud/LevelProgressBar.h"
#include "ui/hud/TimeScore.h"
#include "ui/widgets/KeepClear.h"
#include "ui/widgets/SceneWidgets.h"

namespace Corvane::Content {
namespace {

constexpr int tooLittleText = 1031;
constexpr int tooMuchText = 1032;

// Shared with AddScore, which starts its own chip 6 below the clock.
constexpr float clockHeight = 56;

// With playOnEnable and emissionEnabled both off, the system throws nothing by itself and waits
// for the progress bar. The sparks start out leftwards and down, and gravity pulls them further
// down.
ParticleSystem& AddSparks(Ui parent) {
    auto& sparks = parent.Object().AddChild("Sparks").AddComponent<ParticleSystem>();
    sparks.onScreen = true;
    sparks.playOnEnable = sparks.emissionEnabled = false;
    sparks.velocity = {-25, -45, 0};
    sparks.velocityJitter = {70, 45, 0};
    sparks.gravity = {0, -120, 0};
    sparks.lifetime = {0.3f, 0.7f};
    sparks.size = {2.5f, 6};
    sparks.color = theme.gold;
    sparks.otherColor = Color::White();
    return sparks;
}

// The fill has its pivot at the left and an X scale of 0, so it starts empty and grows to the
// right as the scale rises. The cap and the sparks are children of the track and not of the fill,
// whose scale would squash them.
void AddProgressBar(Ui screen) {
    constexpr float thickness = 14;
    const Ui track = screen.Box("ProgressBar", theme.ink, 0).Edge(Anchor::top, thickness).Shadow(6).Untouchable();
    track.Add<KeepClear>();
    auto& bar = track.Add<LevelProgressBar>();
    const Ui fill = track.Box("Bar", theme.green, 0).Pivot(Anchor::left).Fill(0, 3);
    fill.Object().SetLocalScale({0, 1, 1});
    bar.progressBar = fill;
    const Ui cap = track.Disc("Cap", theme.green, thickness).At(Anchor::left).Pivot(Anchor::center);
    cap.Disc("Core", theme.paper, 7);
    bar.progressBarCap = cap;
    bar.sparks = AddSparks(track);

    const Ui hint = screen.Box("Hint", theme.ink, 14).At(Anchor::top, {0, -23}).Height(27).Shadow(5).Untouchable();
    hint.Add<KeepClear>();
    // Row and Hidden act on the hint itself, while Icon adds a child and returns it, so `warning`
    // is the sign alone. That is the image that blinks below.
    const Ui warning = hint.Row(7).Padding(14, 0).Hidden().Icon("Icon", "IconWarning", 17).Tint(theme.gold);
    bar.hintText = hint.Label("Text").FontSize(14).Bold();
    bar.hintBox = hint;
    // The sign blinks while the grid needs something, and rests with the hint.
    auto& blink = hint.Add<ColorFlashing>();
    blink.colorObjects = {warning.Get<Image>()};
    blink.colors = {theme.gold, theme.paper};
}

// The loop makes one star for each entry of the component's own array, so the row follows that
// array's length. AddStar leaves the lit picture visible, and the clock therefore starts with its
// stars lit.
void AddClock(Ui screen) {
    const Ui chip = Chip(screen, "TimeScore").At(Anchor::topLeft, {hudMargin, -hudTop}).Size(76, clockHeight);
    chip.Add<KeepClear>();
    auto& timeScore = chip.Add<TimeScore>();
    timeScore.clock = chip.Heading("Clock").Edge(Anchor::top, 28, 3);
    const Ui row = chip.Row("Stars", 2).At(Anchor::bottom, {0, 7});
    for (StarRow::Star& star : timeScore.stars.stars) star = AddStar(row.Child("Star").Size(18, 18), 18);
}

// Under the clock, as narrow as it, and clear of the wheel below.
void AddScore(Ui screen) {
    constexpr float height = 26;
    // 28 + 56 + 6 puts the chip's top 90 below the screen's top, and its lower edge at 116.
    const Ui chip = Chip(screen, "Score", 13).At(Anchor::topLeft, {hudMargin, -hudTop - clockHeight - 6});
    chip.Size(76, height).Row(3).Padding(6, 0).Align(Anchor::center).Untouchable().With<KeepClear>();
    chip.Icon("Icon", "IconTrophy", 12).Tint(theme.gold);
    chip.Add<ScoreDisplay>().scoreLabel = chip.Label("Value", "0").FontSize(14).Bold().Grow();
}

// The pause panel puts its SmallPlay button at the same anchor and offset, so the two have to move
// together.
void AddPauseButton(Ui screen) {
    const Ui button = screen.IconButton("BtnPause", "IconPause", theme.ink).Shadow().With<KeepClear>();
    // The clock stops with the press itself, before the pause card takes over.
    button.At(Anchor::topRight, {-hudMargin, -hudTop}).With<PauseGame>().Add<ShowPanelBtn>(UIPanelType::MENU_PAUSE);
}

void BuildMeterArrow(SceneObject& object) {
    object.layer = uiLayer;
    Ui(object).Size(16, 16).Icon("Icon", "IconCaret", 16);
}

Color BubbleColor(float offMiddle, float band) {
    return offMiddle <= band ? theme.green : Lerp(theme.gold, theme.red, InverseLerp(band, 0.45f, offMiddle));
}

void AddHzMeter(Ui screen) {
    constexpr int bubbles = 18;  // With this many, the band's edges fall between two.
    constexpr float scaleWidth = 244;
    const Ui card = Chip(screen, "HzMeter").At(Anchor::bottom, {0, hudMargin}).Size(scaleWidth + 36, meterHeight);
    auto& meter = card.Add<HzMeter>();
    meter.animationSpeed = 1;

    // The whole scale spans maxDeviation to either side, hence the division by twice that. If the
    // limit were 1 Hz off and maxDeviation 4, the band would be 0.125 and the zone 2 * 0.125 * 244
    // + 4 = 65 wide.
    const float band = (HzMonitor::overProduction - HzMonitor::perfectHz) / (2 * meter.maxDeviation);
    const Ui zone = card.Box("Band", theme.green.WithAlpha(0.16f), 10).Size(2 * band * scaleWidth + 4, 54);
    zone.Caption("Label", "50 Hz").Bold().Tint(theme.green).At(Anchor::bottom, {0, 1});
    card.Caption("Under", tooLittleText).At(Anchor::bottomLeft, {14, 6});
    card.Caption("Over", tooMuchText).At(Anchor::bottomRight, {-14, 6});

    const Ui scale = card.Child("Scale").At(Anchor::center, {0, 1}).Size(scaleWidth, 1);
    // The places run from 0 to 1 in steps of 1/17. An even count leaves no bubble on the exact
    // middle: numbers 8 and 9 stand 0.029 to either side of it. They are stored from left to
    // right, so an index in `spheres` also tells the place.
    for (int i = 0; i < bubbles; ++i) {
        const float place = float(i) / (bubbles - 1);
        const Ui bubble = scale.Disc("Bubble", BubbleColor(std::abs(place - 0.5f), band), 13.5f);
        bubble.GetRect().SetAnchors({place, 0});
        bubble.Object().SetLocalScale(Vec3{HzMeter::restingBubble});
        meter.spheres.push_back(bubble);
    }
    meter.arrowContainer = card.Child("Arrows").At(Anchor::center, {0, 17}).Size(scaleWidth, 1);
    meter.arrowTemplate = {"Arrow", BuildMeterArrow};
}

}  // namespace

// MiniCardHolder is looked up by this name under DefaultPanel when the event card window is built.
void BuildDefaultPanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "DefaultPanel", ScreenOrder::hud);
    screen.Add<DefaultPanel>().type = UIPanelType::DEFAULT;
    AddProgressBar(screen);
    screen.Child("MiniCardHolder").Fill().Untouchable();
    AddClock(screen);
    AddScore(screen);
    AddPauseButton(screen);
    AddHzMeter(screen);
    AddBuildSizes(screen);
}

}  // namespace Corvane::Content
