#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

// A sprite tinted with the colour or, without a sprite, a box of that colour with round corners.
class Image : public Graphic {
public:
    enum class Fill {
        Horizontal,  // From the left.
        Radial,      // Clockwise from the top; a box becomes a pie, or with an outline a ring.
    };

    struct Shadow {
        Color color = Color::Clear();
        float blur = 0;
        Vec2 offset;
    };

    void Paint(CanvasPainter& painter) override;

    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    SpritePtr sprite;  // One with a border is stretched in nine slices.
    bool preserveAspect = true;
    bool blankWithoutSprite = false;

    float cornerRadius = 0;            // Half the shorter side or more makes a pill or a disc.
    float outlineWidth = 0;            // Above 0, only a rim of this width is painted.
    std::optional<Color> bottomColor;  // The box shades from its colour at the top to this one.
    Shadow shadow;

private:
    void PaintBox(CanvasPainter& painter, float amount) const;
    void PaintSprite(CanvasPainter& painter, float amount) const;
};

// A texture over the whole rectangle; nothing while there is none.
class RawImage : public Graphic {
public:
    void Paint(CanvasPainter& painter) override;

    TexturePtr texture;
    float cornerRadius = 0;
    bool cropToFill = true;  // Keeps the picture's proportions by cutting off what sticks out.
};

}  // namespace Engine
