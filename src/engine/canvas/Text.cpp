/*
 * Measures, shrinks and paints a wrapped block of text. The block is shared by all measurements
 * and keeps the wrapping of the last one, so ShownSize must run before the block is read or
 * painted; it caches its result for one rectangle size.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Layout.h"

namespace Engine {
namespace {

constexpr float shrinkStep = 0.5f;
constexpr float fitTolerance = 0.1f;

}  // namespace

void Text::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    Invalidate();
}

TextStyle& Text::EditStyle() {
    Invalidate();
    return style;
}

float Text::ShownSize() {
    const Vec2 room = GetRect().Size();
    if (fittedTo == room) return shownSize;

    const auto fits = [&] {
        const Vec2 extent = MeasureAt(shownSize, room.x);
        return extent.x <= room.x + fitTolerance && extent.y <= room.y + fitTolerance && !block.CutsAWord();
    };
    // Starts again from the full size, so text can grow back. The check wraps the block for each
    // size tried, the final one included.
    shownSize = style.size;
    while (!fits() && style.minSize > 0 && shownSize - shrinkStep >= style.minSize) shownSize -= shrinkStep;
    fittedTo = room;
    return shownSize;
}

Vec2 Text::Extent() {
    const float size = ShownSize();
    return block.Size() * size;
}

void Text::Paint(CanvasPainter& painter) {
    painter.Letters(block, ShownSize(), GetRect().LocalRect(), style.alignment, color);
}

float Text::PreferredSize(Axis axis) {
    // Measuring at full size rewraps the block, so the cached fit no longer matches it.
    fittedTo.reset();
    return MeasureAt(style.size, axis == Horizontal ? infinity : GetRect().Size().x)[axis];
}

void Text::Invalidate() {
    blockIsStale = true;
    fittedTo.reset();
    Layouts::Invalidate(GetRect());
}

Vec2 Text::MeasureAt(float fontSize, float width) {
    if (std::exchange(blockIsStale, false)) block.SetText(text, style.bold, style.tags);
    // The block counts in font sizes: a width of 160 at size 16 wraps at 10.
    block.Wrap(style.wraps ? width / fontSize : infinity);
    return block.Size() * fontSize;
}

}  // namespace Engine
