#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/TextBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TriangleList.h"

namespace Engine {

// A label in the world, unlit, in its object's X-Y plane; it reads right when seen along +Z.
class WorldText : public Renderer {
public:
    explicit WorldText(float fontSize = 1, bool isBold = true) : size(fontSize), bold(isBold) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

    void Submit(DrawList& list) override;

    float size;  // The font size in local units.
    Color color = Color::White();
    Vec2 alignment = Anchor::center;  // The spot of the text that lies at the object's origin.
    float maxWidth = infinity;        // A wider text is shrunk to it.
    MaterialPtr material;             // Optional: its blend, draw order and depth test are used.

private:
    bool bold;
    std::string text;
    TextBlock block;
    TriangleList triangles;
};

}  // namespace Engine
