/*
 * Makes the pieces that several HUD screens share: chips, output figures, stars, the column of
 * build sizes and the entity preview. Each function adds objects under the Ui that it is given and
 * returns either the new root, for the caller to place or decorate, or a struct of the parts that
 * a component will change.
 */
#include "content/hud/HudParts.h"

#include "ui/hud/CableSizeButtons.h"
#include "ui/hud/SetCableSizeButton.h"
#include "ui/info/EntityPreview.h"
#include "ui/widgets/KeepClear.h"

namespace Corvane::Content {
namespace {

// These two set the column's height as well as its contents: 4 * 58 + 3 * 12 = 268.
constexpr float sizeButton = 58;
constexpr float sizeGap = 12;
// The buttons that are not chosen step back into this margin.
constexpr float sizeMargin = 34;

// There are two layers, because the column places the slot while the tile inside it is what gets
// pressed and can shift within the slot. The component receives both, the slot through its
// LayoutElement.
void AddBuildSize(Ui column, const char* name, EntityType size, std::string_view icon) {
    const Ui slot = column.Child("LayoutElement").Size(sizeButton, sizeButton);
    const Ui tile = Chip(slot, name).Size(sizeButton, sizeButton).Pressable().With<KeepClear>();
    // Pressable has made the Button that is fetched here, so it has to come first in the chain
    // above.
    tile.Get<Button>().disabledAlpha = 0.8f;

    auto& button = tile.Add<SetCableSizeButton>();
    button.size = size;
    button.button = tile;
    button.layoutElement = slot.Add<LayoutElement>();
    button.chosenMark = tile.Box("Chosen", theme.accent, 16).Outline(3).Hidden();
    tile.Icon("Icon", icon, 40);

    // It stands out of the tile's corner, so the bubbles keep clear of it apart.
    const Ui pill = tile.Box("Pill", theme.green, 11).At(Anchor::topLeft, {-9, 6}).Height(22).Row().Padding(7, 0);
    pill.Add<KeepClear>();
    button.pill = pill;
    button.label = pill.Label("Label", "0").FontSize(14).Bold().Tint(theme.ink);
    button.green = theme.green;
    button.red = theme.red;
}

}  // namespace

Ui Chip(Ui parent, std::string name, float radius) {
    return parent.Card(std::move(name)).Radius(radius).Shadow(8);
}

// The main part ends at the seam and the decimals begin there, so both grow away from it whatever
// their length. At a font size of 18 the seam lies 0.36 left of the middle, and the decimals are
// 12.96 large and 1.8 lower. The third label is for a value without decimals and sits centred over
// the same spot. None is hidden here, so the user of the figure has to choose between them.
OutputFigure AddOutputFigure(Ui holder, float fontSize) {
    constexpr float decimalShare = 0.72f;
    const float seam = -0.02f * fontSize;
    const auto part = [&](const char* name, float size) { return holder.Label(name).FontSize(size).Bold(); };
    OutputFigure figure;
    figure.mainValueText = part("Main", fontSize).At(Anchor::center, {seam, 0}).Pivot(Anchor::right);
    // Lowered, so that both stand on one line.
    figure.decimalValueText =
        part("Decimal", fontSize * decimalShare).At(Anchor::center, {seam, -0.1f * fontSize}).Pivot(Anchor::left);
    figure.noDecimalValueText = part("Whole", fontSize).Centered();
    return figure;
}

// Both pictures lie on each other in the holder, and the star starts as lit. The order of the two
// must match the members of StarRow::Star.
StarRow::Star AddStar(Ui holder, float size) {
    return {holder.Icon("Lit", "IconStar", size).Tint(theme.gold),
            holder.Icon("Unlit", "IconStarOutline", size).Tint(theme.muted.WithAlpha(0.55f)).Hidden()};
}

Ui AddBuildSizes(Ui screen) {
    const Ui column =
        screen.Child("CableSize").At(Anchor::right, {-sizeMargin, 0}).Size(sizeButton, 4 * sizeButton + 3 * sizeGap);
    column.Add<CableSizeButtons>().layoutGroup = column.Column(sizeGap);
    AddBuildSize(column, "BtnSmall", EntityType::SMALL, "IconTowerSmall");
    AddBuildSize(column, "BtnMedium", EntityType::MEDIUM, "IconTowerMedium");
    AddBuildSize(column, "BtnLarge", EntityType::LARGE, "IconTowerLarge");
    AddBuildSize(column, "BtnTransformer", EntityType::TRANSFORMER, "IconTransformer");
    return column;
}

Ui AddEntityPreview(Ui screen) {
    constexpr Vec2 size{172, 64};
    constexpr float frameSize = 52;
    // The block touches the corner and is hudMargin larger than the card each way, 184 by 76. With
    // the card in its upper right corner, that leaves 12 free at the left and below.
    const Ui block = screen.Child("Preview").At(Anchor::bottomLeft).Size(size.x + hudMargin, size.y + hudMargin);
    const Ui card = Chip(block, "Card").At(Anchor::topRight).Size(size.x, size.y).Row(6).Padding(6);

    auto& preview = block.Add<EntityPreview>();
    const Ui frame = card.Box("Frame", theme.inkLight, 11).Size(frameSize, frameSize);
    preview.thumb = frame.Icon("Thumb", {}, frameSize).Tint(Color::White());
    // The 18 taken off are the padding of 6 on both sides and the gap of 6, which leaves 172 - 52
    // - 18 = 102 for the title.
    preview.entityTitle = card.Paragraph("Title").FontSize(14).Bold().Size(size.x - frameSize - 18, frameSize);
    return block;
}

}  // namespace Corvane::Content
