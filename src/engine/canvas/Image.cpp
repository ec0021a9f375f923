/*
 * Turns images into boxes, pies and textured rectangles for the painter. An image with a sprite
 * goes to PaintSprite, which hands bordered sprites to PaintSlices; one without goes to PaintBox,
 * unless it is to stay blank. The fill amount is clamped once in Paint and then narrows the area,
 * or becomes the angle of a radial fill.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr Rect wholePicture{{0, 0}, {1, 1}};

Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
}

Rect LeftPart(const Rect& area, float share) {
    return {area.min, {Lerp(area.min.x, area.max.x, share), area.max.y}};
}

void PaintSlices(CanvasPainter& painter, const Sprite& sprite, const Rect& area, Color color) {
    const Vec2 before{sprite.border.left, sprite.border.bottom}, after{sprite.border.right, sprite.border.top};
    // In a rectangle that is too small for them, the edges shrink.
    const Vec2 fit = glm::min(Vec2{1}, area.Size() / glm::max(before + after, Vec2{1}));
    // With borders of 10 on both sides in a width of 10, fit is 0.5 and the cuts are 0, 5, 5 and
    // 10: the middle vanishes and the edges never overlap.
    const std::array cuts{area.min, area.min + before * fit, area.max - after * fit, area.max};
    // These use the full borders, not the shrunk ones, so a narrow edge still shows its whole part
    // of the picture. A border of 10 in a sprite of 100 cuts at 0.1.
    const std::array uvs{Vec2{0}, before / sprite.Size(), 1.0f - after / sprite.Size(), Vec2{1}};
    const Vec2 pixels = sprite.Size() * painter.PixelsPerUnit();
    const TexturePtr texture = sprite.TextureFor(pixels.x, pixels.y);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            painter.Picture(texture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                            {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
        }
    }
}

}  // namespace

void Image::Paint(CanvasPainter& painter) {
    const float amount = Clamp01(fillAmount);
    if (!(amount > 0)) return;
    if (sprite) return PaintSprite(painter, amount);
    if (!blankWithoutSprite) PaintBox(painter, amount);
}

void Image::PaintBox(CanvasPainter& painter, float amount) const {
    CanvasPainter::Shape shape{painter.Snapped(GetRect().LocalRect()), cornerRadius, outlineWidth};
    // A partial pie or ring ends here, without shadow or bottom colour. A full one goes on as an
    // ordinary box.
    if (fill == Fill::Radial && amount < 1) return painter.Arc(shape, amount, color);

    shape.area = LeftPart(shape.area, amount);
    // The shadow fades with the image: 0.5 of 0.5 leaves 0.25. It is painted first, so the box
    // lies over it.
    if (const Color shade = shadow.color.WithAlpha(shadow.color.a * color.a); shade.a > 0) {
        const Rect below{shape.area.min + shadow.offset, shape.area.max + shadow.offset};
        painter.Box({.area = below, .radius = cornerRadius, .blur = shadow.blur}, shade, shade);
    }
    // With a bottom colour the box is painted even if the top is transparent.
    if (color.a > 0 || bottomColor) painter.Box(shape, color, bottomColor.value_or(color));
}

void Image::PaintSprite(CanvasPainter& painter, float amount) const {
    Rect area = GetRect().LocalRect();
    if (color.a <= 0 || !(area.Size().x > 0 && area.Size().y > 0)) return;
    const Sprite::Border& border = sprite->border;
    if (border.left + border.right + border.bottom + border.top > 0) {
        // Nine slices pass over the aspect and the radial fill. A partial amount narrows the
        // rectangle they are fitted into instead of cutting the picture off.
        return PaintSlices(painter, *sprite, LeftPart(area, amount), color);
    }
    if (preserveAspect) {
        const Vec2 room = area.Size() / sprite->Size();
        // The smaller ratio decides, so the whole sprite fits: 50 by 50 in 200 by 100 gives ratios
        // 4 and 2, and is painted 100 by 100 in the middle.
        area = Around(area.Center(), sprite->Size() * std::min(room.x, room.y));
    }
    area = painter.Snapped(area);

    const Vec2 pixels = area.Size() * painter.PixelsPerUnit();
    const TexturePtr texture = sprite->TextureFor(pixels.x, pixels.y);
    if (fill == Fill::Radial) return painter.PictureSector(texture, area, amount, color);
    // Area and picture are cut by the same share, so a growing fill uncovers the picture rather
    // than stretching it.
    painter.Picture(texture, LeftPart(area, amount), LeftPart(wholePicture, amount), color);
}

void RawImage::Paint(CanvasPainter& painter) {
    const Rect area = painter.Snapped(GetRect().LocalRect());
    if (!texture || !(area.Size().x > 0 && area.Size().y > 0)) return;
    const Vec2 stretch = area.Size() / Vec2(texture->Width(), texture->Height());
    // A square texture of 100 in an area of 200 by 100 gives a stretch of 2 and 1, so the full
    // width is shown but only the middle half of the height, from 0.25 to 0.75.
    const Rect uv = cropToFill ? Around(Vec2{0.5f}, stretch / std::max(stretch.x, stretch.y)) : wholePicture;
    painter.Picture(texture, area, uv, color, cornerRadius);
}

}  // namespace Engine
