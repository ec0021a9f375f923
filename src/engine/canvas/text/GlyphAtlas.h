#pragma once

#include "engine/canvas/text/Fonts.h"
#include "engine/math/Shapes.h"
#include "engine/render/Forward.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {

// Glyphs rasterised at the sizes they have been drawn at, packed in rows on one texture. When it is full a fresh
// page takes over; triangles that still use the old one keep it alive.
class GlyphAtlas {
public:
    struct Entry {
        Rect area;  // In pixels from the pen.
        Rect uv;
    };

    static constexpr int shiftSteps = 3;  // Positions between two pixels that a glyph is rasterised at.
    static constexpr float largestSize = 400;

    // The entry lies on the page that is current when this returns.
    const Entry& Find(const Fonts::Glyph& glyph, float pixelSize, int shiftStep);
    const TexturePtr& Page() const { return page; }

private:
    Entry Store(const Fonts::GlyphPixels& pixels);
    void MakeRoom(int width, int height);

    std::unordered_map<std::uint64_t, Entry> entries;
    TexturePtr page;
    int penX = 0;
    int penY = 0;
    int rowHeight = 0;
};

}  // namespace Engine
