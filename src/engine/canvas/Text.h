#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextBlock.h"

#include <string>

namespace Engine {

struct TextStyle {
    float size = 16;
    float minSize = 0;  // Above 0, the text shrinks as far as this to fit its rectangle.
    bool bold = false;
    bool wraps = true;
    bool tags = true;  // Switch them off for whatever a player or a server wrote.
    Vec2 alignment = Anchor::center;
};

// A label on a canvas, in UTF-8.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    const TextStyle& Style() const { return style; }
    TextStyle& EditStyle();

    // The font size after shrinking, and the room that the letters then take.
    float ShownSize();
    Vec2 Extent();

    void Paint(CanvasPainter& painter) override;
    float PreferredSize(Axis axis) override;

private:
    void Invalidate();
    Vec2 MeasureAt(float fontSize, float width);

    std::string text;
    TextStyle style;

    TextBlock block;
    bool blockIsStale = true;
    std::optional<Vec2> fittedTo;
    float shownSize = 0;
};

}  // namespace Engine
