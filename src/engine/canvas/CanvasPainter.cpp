/*
 * Builds the triangles for boxes, arcs, pictures and text, and adds them to one triangle list. A
 * caller first places the painter, which sets the matrix, the pixels per unit and the tint that
 * later shapes use. Boxes and arcs are made of nested outlines whose opacity runs from nothing to
 * full, which gives the soft edge. Text becomes one picture per letter from a shared glyph atlas.
 * Where the matrix is upright and evenly scaled, letters and snapped rectangles are also moved
 * onto whole pixels.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextBlock.h"
#include "engine/scene/PerRun.h"

#include <array>

namespace Engine {
namespace {

// Nested outlines, from the outside in, each with the opacity that the shape has there.
class Bands {
public:
    struct Band {
        float offset;
        float opacity;
    };

    // Without blur and with a pixel of 1, the edge is two bands: offset 0.5 with opacity 0 and
    // offset -0.5 with opacity 1. A blur of 5 gives six, at 5, 3, 1, -1, -3 and -5. No offset goes
    // further in than half the shorter side, where the outline has shrunk to nothing.
    Bands(const CanvasPainter::Shape& shape, float pixel) {
        const float halfSide = std::min(shape.area.Size().x, shape.area.Size().y) / 2;
        const float fade = std::max(shape.blur, pixel / 2);
        const int steps = shape.blur > pixel ? blurSteps : 1;
        for (int step = 0; step <= steps; ++step) {
            const float share = float(step) / float(steps);
            bands[count++] = {std::max(fade * (1 - 2 * share), -halfSide), SmoothStep(0, 1, share)};
        }
        // A rim so wide that its inner edge would close up in the middle is painted as a full
        // shape.
        solid = shape.outlineWidth <= 0 || shape.outlineWidth + fade >= halfSide;
        if (solid) return;
        // The inner edge of the rim mirrors the outer one: an outline of 3 with a fade of 0.5 adds
        // -2.5 at full opacity and -3.5 at none. The minimum keeps a rim thinner than its fade
        // from folding back over the outer edge.
        bands[count++] = {std::min(fade - shape.outlineWidth, -fade), 1};
        bands[count++] = {-fade - shape.outlineWidth, 0};
    }

    // Calls `add(outer, inner)` for each pair of neighbours.
    template <class Add> void ForEachStrip(Add add) const {
        for (std::size_t i = 1; i < count; ++i) add(bands[i - 1], bands[i]);
    }
    Band Innermost() const { return bands[count - 1]; }
    bool IsSolid() const { return solid; }

private:
    static constexpr int blurSteps = 5;

    // Room for the blurSteps + 1 bands of a blurred edge and the two that a rim adds.
    std::array<Band, blurSteps + 3> bands{};
    std::size_t count = 0;
    bool solid = true;
};

// A turn of 0 points up and 0.25 points right.
Vec2 Clockwise(float turn) {
    return {std::sin(turn * 2 * pi), std::cos(turn * 2 * pi)};
}

// Sizes come in steps of a few percent, so that a growing label does not fill the atlas.
float RasterSize(float pixels, float stepsPerDoubling) {
    const float wanted = Clamp(pixels, 2.0f, GlyphAtlas::largestSize);
    // The step doubles with each power of two, so it stays in proportion to the size. Within the
    // limits, 23.3 pixels at 8 steps per doubling has a step of 2 and becomes 24; at 32 steps it
    // has a step of 0.5 and becomes 23.5.
    const float step = std::exp2(std::floor(std::log2(wanted))) / stepsPerDoubling;
    return Round(wanted / step) * step;
}

}  // namespace

// What a shape is filled with: a texture and a colour that may change with the height.
struct CanvasPainter::Paint {
    Color top;
    Color bottom;
    Rect uv;
};

void CanvasPainter::PlaceOnScreen(const Mat4& toScreen, Color newTint) {
    const Vec2 across{toScreen[0]}, up{toScreen[1]};
    PlaceInWorld(toScreen, std::max(glm::length(across), glm::length(up)), newTint);
    // Must follow PlaceInWorld, which clears the flag. Whole pixels only make sense without
    // rotation, mirroring or uneven scaling.
    onPixelGrid = across.y == 0 && up.x == 0 && across.x > 0 && Approximately(across.x, up.y);
    matrix[0].z = matrix[1].z = matrix[3].z = 0;
}

void CanvasPainter::PlaceInWorld(const Mat4& toList, float pixelsPerUnit, Color newTint) {
    constexpr float smallestScale = 1e-4f;
    matrix = toList;
    // Other methods divide by the scale, so a graphic shrunk to nothing must not bring it to zero.
    scale = std::max(smallestScale, pixelsPerUnit);
    onPixelGrid = false;
    tint = newTint;
}

void CanvasPainter::Box(const Shape& shape, Color top, Color bottom) {
    list.SetTexture(nullptr);
    Fill(shape, {top, bottom});
}

void CanvasPainter::Arc(const Shape& shape, float amount, Color color) {
    const Vec2 center = shape.area.Center();
    const float radius = std::min(shape.area.Size().x, shape.area.Size().y) / 2;
    const Bands bands(shape, 1 / scale);
    const int segments = SegmentsFor(radius, amount);
    list.SetTexture(nullptr);
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 from = Clockwise(amount * float(segment) / float(segments));
        const Vec2 to = Clockwise(amount * float(segment + 1) / float(segments));
        const auto at = [&](Vec2 direction, Bands::Band band) {
            return VertexAt(center + direction * (radius + band.offset), {}, color.WithAlpha(color.a * band.opacity));
        };
        bands.ForEachStrip([&](Bands::Band outer, Bands::Band inner) {
            list.AddQuad(at(from, outer), at(to, outer), at(to, inner), at(from, inner));
        });
        const Bands::Band core = bands.Innermost();
        // A rim has no core, because its innermost band is transparent. The empty direction puts
        // the first point at the centre.
        if (bands.IsSolid()) list.AddTriangle(at({}, core), at(from, core), at(to, core));
    }
}

void CanvasPainter::Picture(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color, float radius) {
    list.SetTexture(texture);
    // Only round corners go through Fill; a plain picture is a single quad without a fading edge.
    if (radius > 0) return Fill({area, radius}, {color, color, uv});
    list.AddQuad(VertexAt(area.min, uv.min, color), VertexAt({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color),
                 VertexAt(area.max, uv.max, color), VertexAt({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color));
}

void CanvasPainter::PictureSector(const TexturePtr& texture, const Rect& area, float amount, Color color) {
    constexpr int eighths = 8;  // Each ends in a corner or the middle of an edge.
    const auto at = [&](Vec2 uv) { return VertexAt(area.min + area.Size() * uv, uv, color); };
    const auto onEdge = [&](float turn) {
        const Vec2 direction = Clockwise(std::min(turn, amount));
        // Dividing by the longer component pushes the point from the circle out to the square: an
        // eighth of a turn lands on the corner (1, 1). With an amount of 0.3 the third triangle
        // starts at 0.25 and is cut short at 0.3.
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    list.SetTexture(texture);
    for (int eighth = 0; float(eighth) < amount * eighths; ++eighth) {
        list.AddTriangle(at(Vec2{0.5f}), onEdge(float(eighth) / eighths), onEdge(float(eighth + 1) / eighths));
    }
}

void CanvasPainter::Letters(const TextBlock& block, float fontSize, const Rect& area, Vec2 alignment, Color color) {
    GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    const Vec2 origin{matrix[3]};
    const auto paintLetter = [&](const TextBlock::Letter& letter, Vec2 pen) {
        const float pixels = fontSize * letter.scale * scale;
        const bool sharp = onPixelGrid && pixels <= GlyphAtlas::largestSize;
        const float rasterSize = RasterSize(pixels, sharp ? 32 : 8);
        int shift = 0;
        // The letter moves to a whole pixel, and what is left over horizontally selects a glyph
        // image rasterised with that shift. Since `pen` is a copy, the rounding does not add up
        // along the line.
        if (sharp) {
            const Vec2 onScreen = origin + pen * scale;
            const Vec2 whole{std::floor(onScreen.x), Round(onScreen.y)};
            shift = FloorToInt((onScreen.x - whole.x) * GlyphAtlas::shiftSteps);
            pen = (whole - origin) / scale;
        }
        const GlyphAtlas::Entry& entry = atlas.Find(letter.glyph, rasterSize, shift);
        // A sharp letter shows one texel per pixel. Others are stretched from the raster size back
        // to the size wanted.
        const float texel = (sharp ? 1 : pixels / rasterSize) / scale;
        // A letter may have its own colour, but its alpha comes from the text, so that it fades
        // with the rest.
        Picture(atlas.Page(), {pen + entry.area.min * texel, pen + entry.area.max * texel}, entry.uv,
                letter.color.value_or(color).WithAlpha(color.a));
    };

    // Block sizes are in units of the font size. In an area 100 high, a block of 2 at font size 20
    // leaves 60 free, and an alignment of 0.5 starts it 30 below the top.
    float top = area.max.y - (area.Size().y - block.Size().y * fontSize) * (1 - alignment.y);
    for (const TextBlock::Line& line : block.Lines()) {
        Vec2 pen{area.min.x + (area.Size().x - line.width * fontSize) * alignment.x,
                 top - Fonts::baseline * line.scale * fontSize};
        for (const TextBlock::Letter& letter : block.LettersOf(line)) {
            if (letter.character != ' ') paintLetter(letter, pen);
            pen.x += letter.Advance() * fontSize;
        }
        top -= Fonts::lineHeight * line.scale * fontSize;
    }
}

Rect CanvasPainter::Snapped(const Rect& area) const {
    if (!onPixelGrid) return area;
    const Vec2 origin{matrix[3]};
    // The size is rounded before the corner, so it does not vary with the position. At a scale of
    // 1 and no offset, 10.4 to 20.2 becomes 10 to 20.
    const Vec2 size = glm::round(area.Size() * scale) / scale;
    const Vec2 corner = (glm::round(origin + (area.Center() - size / 2.0f) * scale) - origin) / scale;
    return {corner, corner + size};
}

TriangleList::Vertex CanvasPainter::VertexAt(Vec2 point, Vec2 uv, Color color) const {
    return {Vec3{matrix[0] * point.x + matrix[1] * point.y + matrix[3]}, uv, color * tint};
}

// Walks round the outline from the top right corner, joining each point of every band to the one before it.
void CanvasPainter::Fill(const Shape& shape, const Paint& paint) {
    const Vec2 center = shape.area.Center(), half = shape.area.Size() / 2.0f;
    // Empty areas would divide by zero below. Phrased this way, the test also turns away sizes
    // that are not numbers.
    if (!(half.x > 0 && half.y > 0)) return;
    const float radius = std::min({shape.radius, half.x, half.y});
    const Bands bands(shape, 1 / scale);
    const int segments = SegmentsFor(radius + shape.blur, 0.25f);

    struct Spot {
        Vec2 corner;
        Vec2 direction;
    };
    const auto spotAt = [&](int index) {
        // Each corner has segments + 1 points. The last of one corner and the first of the next
        // share a direction, so joining them draws the straight side. The final index wraps round
        // to the first spot and closes the outline.
        const int quarter = index / (segments + 1) % 4;
        const float turn = (float(quarter) + float(index % (segments + 1)) / float(segments)) / 4;
        return Spot{{quarter < 2 ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1}, Clockwise(turn)};
    };
    const auto at = [&](const Spot& spot, Bands::Band band) {
        // With half a side of 50 and a radius of 10, offsets of 0.5 and -0.5 bend by 10.5 and 9.5,
        // both around a point 40 from the centre, so the bands stay parallel. Bands further in
        // than the radius get square corners.
        const float bend = std::max(radius + band.offset, 0.0f);
        const Vec2 fromCenter = spot.corner * (half + band.offset - bend) + spot.direction * bend;
        const Vec2 share = 0.5f + 0.5f * fromCenter / half;
        const Color color = Lerp(paint.bottom, paint.top, share.y);
        return VertexAt(center + fromCenter, paint.uv.min + paint.uv.Size() * share,
                        color.WithAlpha(color.a * band.opacity));
    };

    Spot from = spotAt(0);
    for (int index = 1; index <= 4 * (segments + 1); ++index) {
        const Spot to = spotAt(index);
        bands.ForEachStrip([&](Bands::Band outer, Bands::Band inner) {
            list.AddQuad(at(from, outer), at(to, outer), at(to, inner), at(from, inner));
        });
        const Bands::Band core = bands.Innermost();
        if (bands.IsSolid()) list.AddTriangle(at({}, core), at(from, core), at(to, core));
        from = to;
    }
}

// Enough to keep every chord within a fifth of a pixel of its arc.
int CanvasPainter::SegmentsFor(float radius, float turn) const {
    // A radius of 64 pixels over a quarter turn gives 10.4, so 11 pieces, each about 0.16 pixels
    // off at its middle. At least one is needed, as callers divide by the count.
    return Clamp(CeilToInt(turn * 5.2f * std::sqrt(radius * scale)), 1, 128);
}

}  // namespace Engine
