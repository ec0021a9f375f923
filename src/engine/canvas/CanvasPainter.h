#pragma once

#include "engine/math/Color.h"
#include "engine/render/TriangleList.h"

namespace Engine {

class TextBlock;

// Turns the shapes of one graphic after another into triangles. Edges fade out over one pixel and letters are
// rasterised at the size shown, so everything is smooth at any resolution without multisampling.
class CanvasPainter {
public:
    // A box with round corners, or only its rim.
    struct Shape {
        Rect area;
        float radius = 0;
        float outlineWidth = 0;
        float blur = 0;  // The edge fades over this far to either side.
    };

    explicit CanvasPainter(TriangleList& target) : list(target) {}

    // These two hold for what is painted from now on, in units of the graphic.
    void PlaceOnScreen(const Mat4& toScreen, Color newTint);
    void PlaceInWorld(const Mat4& toList, float pixelsPerUnit, Color newTint);
    void SetClip(const std::optional<Rect>& clip) { list.SetClip(clip); }
    float PixelsPerUnit() const { return scale; }

    void Box(const Shape& shape, Color top, Color bottom);
    // The disc or ring that fits the shape, from the top clockwise for that share of a turn.
    void Arc(const Shape& shape, float amount, Color color);
    void Picture(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color, float radius = 0);
    void PictureSector(const TexturePtr& texture, const Rect& area, float amount, Color color);
    void Letters(const TextBlock& block, float fontSize, const Rect& area, Vec2 alignment, Color color);

    // On an upright screen, the nearest rectangle of whole pixels.
    Rect Snapped(const Rect& area) const;

private:
    struct Paint;

    TriangleList::Vertex VertexAt(Vec2 point, Vec2 uv, Color color) const;
    void Fill(const Shape& shape, const Paint& paint);
    int SegmentsFor(float radius, float turn) const;

    TriangleList& list;
    Mat4 matrix;
    float scale = 1;
    bool onPixelGrid = false;
    Color tint = Color::White();
};

}  // namespace Engine
