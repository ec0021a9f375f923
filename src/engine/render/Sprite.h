#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Forward.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// A picture without a resolution of its own: it is painted anew for the size it is shown at, and not before then.
class Sprite {
public:
    using Painter = std::function<Bitmap(int width, int height)>;

    // The edges, in the units of Size(), that keep their size when the sprite is stretched in nine slices.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Sprite(std::string name, Vec2 size, Painter painter);

    // Empty when the text is no SVG drawing with a size.
    static SpritePtr FromSvg(std::string name, std::string svg);
    static SpritePtr FromTexture(std::string name, TexturePtr texture);

    Vec2 Size() const { return size; }

    // The whole picture, sharp enough to cover that many pixels. Nearby sizes share one texture, so that a growing
    // icon is not painted in every frame.
    TexturePtr TextureFor(float pixelWidth, float pixelHeight) const;

    std::string name;
    Border border;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;  // How much of Size() makes one unit of the world.

private:
    struct Painting {
        int longSide;
        TexturePtr texture;
    };

    TexturePtr Paint(int longSide) const;

    Vec2 size;
    Painter painter;
    TexturePtr fixedTexture;
    mutable std::vector<Painting> paintings;
};

}  // namespace Engine
