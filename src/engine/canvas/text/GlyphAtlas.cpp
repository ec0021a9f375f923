/*
 * Rasterises a glyph the first time it is wanted at a size and shift, and afterwards answers from
 * a table. Storing a glyph may replace the page and empty that table, so a caller must read Page()
 * after Find, and must not keep the returned reference across another Find.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int firstPageSide = 1024;
constexpr int largestPageSide = 4096;
constexpr int margin = 1;  // Clear pixels around a glyph, so that smoothing picks up nothing of its neighbours.
constexpr float sizeSteps = 8;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Fonts::Glyph& glyph, float pixelSize, int shiftStep) {
    // Sizes are rounded to eighths of a pixel to limit the variants: 12.3 gives step 98, which is
    // rasterised at 12.25.
    const auto sizeStep = static_cast<std::uint64_t>(std::lround(pixelSize * sizeSteps));
    // Index, size step, shift and face take separate bit ranges. The size has 16 bits, and
    // largestSize needs only step 3200.
    const std::uint64_t key = glyph.index | sizeStep << 32U | static_cast<std::uint64_t>(shiftStep) << 48U |
                              static_cast<std::uint64_t>(glyph.face) << 56U;
    if (const auto found = entries.find(key); found != entries.end()) return found->second;

    // Store must finish before the entry is added, since it may clear the table.
    const Entry entry = Store(
        Fonts::Rasterise(glyph, static_cast<float>(sizeStep) / sizeSteps, static_cast<float>(shiftStep) / shiftSteps));
    return entries.emplace(key, entry).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const Fonts::GlyphPixels& pixels) {
    const int width = pixels.width + 2 * margin;
    const int height = pixels.height + 2 * margin;
    MakeRoom(width, height);

    Bitmap& bitmap = page->EditPixels();
    // Coverage comes top row first but is written upwards: with height 10 and penY 0, row 0 lands
    // in y 10 and row 9 in y 1.
    for (int row = 0; row < pixels.height; ++row) {
        std::copy_n(pixels.coverage.begin() + static_cast<std::ptrdiff_t>(row) * pixels.pitch, pixels.width,
                    bitmap.Row(penY + margin + pixels.height - 1 - row).begin() + penX + margin);
    }

    const auto scaled = [&](int x, int y, float scale) {
        return Rect{Vec2(x, y) * scale, Vec2(x + width, y + height) * scale};
    };
    const Entry entry{scaled(pixels.left - margin, pixels.top - pixels.height - margin, 1),
                      scaled(penX, penY, 1 / static_cast<float>(page->Width()))};
    penX += width;
    rowHeight = std::max(rowHeight, height);
    return entry;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // The row change comes first, because it moves penY, which the height test below uses.
    if (page && penX + width > page->Width()) {
        penX = 0;
        penY += std::exchange(rowHeight, 0);
    }
    if (page && penY + height <= page->Height()) return;

    const int side = page ? std::min(page->Width() * 2, largestPageSide) : firstPageSide;
    page = std::make_shared<Texture>(Bitmap(side, side, PixelFormat::Alpha));
    // The old entries hold positions on the page just replaced.
    entries.clear();
    penX = penY = rowHeight = 0;
}

}  // namespace Engine
