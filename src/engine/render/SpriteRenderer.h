#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/TriangleList.h"

#include <optional>

namespace Engine {

// Shows a sprite in the world, unlit, in its object's X-Y plane with the sprite's pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;

    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    std::optional<Vec2> size;  // In local units; unless set, the sprite's own.
    MaterialPtr material;      // Optional: its blend, draw order and depth test are used.

private:
    TriangleList quad;
};

}  // namespace Engine
