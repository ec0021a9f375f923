/*
 * Builds the power adjuster at the left edge of the screen: a captioned card, a scrolling drum of
 * labels and a read-out over the middle of the drum. AddPowerAdjuster works out the measures, adds
 * the PowerAdjuster component and passes it to AddDrum and AddReadOut, which fill in its
 * references as they make the elements. The drum and the read-out are siblings of the card, not
 * children, and are lined up with it only by the shared drumCenter. A change to the card's
 * measures therefore has to go through the constants that both are derived from.
 */
#include "content/hud/HudParts.h"
#include "ui/info/PowerAdjuster.h"
#include "ui/widgets/KeepClear.h"
#include "ui/widgets/ScrolRectSimpleSnap.h"

namespace Corvane::Content {
namespace {

constexpr int outputText = 1020;
constexpr Vec2 drumSize{64, 224};
constexpr float captionHeight = 28;
constexpr float rim = 6;
constexpr float lensRadius = 16;

// Handed over as the builder of the label template, so it gets a bare object. It has to set the
// layer itself, which Ui::Child does for other elements.
void BuildWheelLabel(SceneObject& object) {
    const Ui label(object);
    object.layer = uiLayer;
    label.Add<LayoutElement>();
    label.Add<Text>().EditStyle() = {.size = 18, .minSize = 11, .bold = true, .wraps = false};
    label.Tint(theme.muted);
    for (const Vec2& side : {Anchor::left, Anchor::right}) {
        label.Box("Notch", theme.muted.WithAlpha(0.5f), 1).At(side).Size(8, 2);
    }
}

void AddDrum(Ui list, PowerAdjuster& adjuster) {
    list["Viewport"].With<Image>().Tint(theme.inkDeep).Radius(theme.radius);
    adjuster.scrolRect = list;
    // A wheel that glides on cannot be set to a figure.
    adjuster.scrolRect->inertia = adjuster.scrolRect->elastic = false;
    adjuster.snapper = list.Add<ScrolRectSimpleSnap>();
    adjuster.labelContainer = list["Viewport/Content"];
    adjuster.labelTemplate = {"Label", BuildWheelLabel};

    // The labels sink into the dark at both ends, as on a drum.
    const Color dark = theme.inkDeep, clear = dark.WithAlpha(0);
    // The shade lies over the whole list, so it must let touches through or the drum could not be
    // dragged. The gradients are 56 deep, and the plain strips of 24 at the ends give the chevrons
    // an even ground.
    const Ui shade = list.Child("Shade").Untouchable();
    shade.Box("Top", dark).Edge(Anchor::top, 56).Get<Image>().bottomColor = clear;
    shade.Box("Bottom", clear).Edge(Anchor::bottom, 56).Get<Image>().bottomColor = dark;
    shade.Box("TopEnd", dark).Edge(Anchor::top, 24).Icon("Icon", "IconChevronUp", 18).Tint(theme.accent);
    shade.Box("BottomEnd", dark).Edge(Anchor::bottom, 24).Icon("Icon", "IconChevronDown", 18).Tint(theme.accent);
}

void AddReadOut(Ui middle, PowerAdjuster& adjuster) {
    // The -2 undoes the 2 that AddPowerAdjuster adds to the place of the read-out, so the word and
    // the figure are centred on the drum.
    const Ui word = middle.Box("OnOff", theme.paper, theme.radius).At(Anchor::center, {-2, 0}).Size(68, 44).Hidden();
    adjuster.onOffAdjuster = word;
    adjuster.onOffText = word.Heading("Text").Tint(theme.ink).Fill(4);

    const Ui lens = middle.Child("Value").At(Anchor::center, {-2, 0}).Size(84, 52);
    adjuster.valueAdjuster = lens;
    const Ui glow = lens.Box("Glow", theme.red, lensRadius).Hidden();
    glow.Get<Image>().shadow = {theme.red, 14, {}};
    adjuster.glow = glow;
    adjuster.hzDisplay = lens.Box("Lamp", theme.green, lensRadius).Shadow(6);
    // The face is inset by 4 and its radius is 4 smaller, 12 instead of 16, so an even rim of the
    // lamp shows around it.
    adjuster.figure = AddOutputFigure(lens.Box("Face", theme.ink, lensRadius - 4).Fill(4), 30);

    // At sets the pivot to the right edge too; the later Pivot moves it back to the middle, so the
    // arrow straddles the edge of the lens.
    const Ui arrow = lens.Disc("Arrow", theme.paper, 26).At(Anchor::right, {2, 0}).Pivot(Anchor::center);
    arrow.Icon("Icon", "IconArrowUp", 18).Tint(theme.ink);
    adjuster.hintArrow = arrow;
}

}  // namespace

Ui AddPowerAdjuster(Ui screen) {
    const Vec2 cardSize = drumSize + Vec2{2 * rim, captionHeight + rim};
    // Measured from the middle of the wheel's left edge. The caption takes 28 above the drum and
    // the rim 6 below it, so the drum's centre lies (6 - 28) / 2 = -11 from that of the card,
    // which is 258 high.
    const Vec2 drumCenter{hudMargin + cardSize.x / 2, (rim - captionHeight) / 2};
    // The width includes the margin, so the card, set against the right side, stands hudMargin
    // away from the edge of the screen.
    const Ui wheel = screen.Child("Adjuster").At(Anchor::left).Size(hudMargin + cardSize.x, cardSize.y);
    auto& adjuster = wheel.Add<PowerAdjuster>();

    // The icons over the board keep off it, and so do their bubbles, which are wider.
    const Ui card = Chip(wheel, "Card", 18).At(Anchor::right).Size(cardSize.x, cardSize.y).With<KeepClear>();
    // The caption is 22 high and starts 4 below the card's top, which leaves 2 units before the
    // drum begins at 28.
    card.Caption("Caption", outputText).Bold().Edge(Anchor::top, captionHeight - 6, 4);
    const Ui list = wheel.ScrollList("Scroll View", Vertical, 0).At(Anchor::left, drumCenter).Pivot(Anchor::center);
    AddDrum(list.Size(drumSize.x, drumSize.y), adjuster);
    // The figure stands two units left of this spot.
    const Ui middle = wheel.Child("ReadOut").At(Anchor::left, drumCenter + Vec2{2, 0}).Pivot(Anchor::center);
    AddReadOut(middle.Untouchable(), adjuster);
    return wheel;
}

}  // namespace Corvane::Content
