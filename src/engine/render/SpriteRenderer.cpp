/*
 * Lays the sprite out as a rectangle around its pivot, tests that against the view, and only then
 * asks for a texture fitting its size in pixels and submits one tinted quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite || color.a <= 0) return;
    const Vec2 extent = size.value_or(sprite->Size() / sprite->pixelsPerUnit);
    // An extent of 2 by 1 with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    const Rect area{-sprite->pivot * extent, (Vec2{1} - sprite->pivot) * extent};
    const Mat4& matrix = Object().WorldMatrix();
    // Checked here, so that a sprite out of view is not painted.
    if (!list.Sees(Transformed({Vec3{glm::min(area.min, area.max), 0}, Vec3{glm::max(area.min, area.max), 0}}, matrix)))
        return;

    const Vec2 pixels = extent * Vec2{Object().WorldScale()} * list.GetView().PixelsPerUnitAt(Object().Position());
    quad.Clear();
    quad.SetTexture(sprite->TextureFor(pixels.x, pixels.y));
    quad.AddRect(area, {{0, 0}, {1, 1}}, color);
    list.AddTriangles(*this, quad, matrix, material.get());
}

}  // namespace Engine
