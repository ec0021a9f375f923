/*
 * Lays the text out only when it changes, but rebuilds the triangles on each submit that passes
 * the visibility test, so that the glyphs suit the pixel size the label has in that view.
 */
#include "engine/canvas/WorldText.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/render/DrawList.h"

namespace Engine {

void WorldText::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    block.SetText(text, bold, true);
    block.Wrap(infinity);
}

void WorldText::Submit(DrawList& list) {
    if (text.empty() || color.a <= 0) return;
    // A block 8 wide at font size 1 with a maxWidth of 4 gets at most font size 0.5, so its height
    // shrinks along with its width.
    const float fontSize = std::min(size, maxWidth / block.Size().x);
    const Vec2 extent = block.Size() * fontSize;
    const Rect area{-alignment * extent, (1.0f - alignment) * extent};
    const Mat4& matrix = Object().WorldMatrix();
    if (!list.Sees(Transformed({{area.min, 0}, {area.max, 0}}, matrix))) return;

    triangles.Clear();
    CanvasPainter painter(triangles);
    const float pixelsPerUnit = list.GetView().PixelsPerUnitAt(Object().Position()) * std::abs(Object().WorldScale().y);
    painter.PlaceInWorld({}, pixelsPerUnit, Color::White());
    painter.Letters(block, fontSize, area, alignment, color);
    list.AddTriangles(*this, triangles, matrix, material.get());
}

}  // namespace Engine
