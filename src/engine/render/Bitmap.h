#pragma once

#include "engine/math/Color32.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

enum class PixelFormat {
    Rgba,   // Four bytes a pixel, alpha not multiplied in.
    Alpha,  // One byte a pixel: the coverage of something white, such as a glyph.
};

// Pixels in main memory. Row 0 is the bottom row, as on the screen and in texture coordinates.
class Bitmap {
public:
    static constexpr int maxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);
    Bitmap(int width, int height, Color32 fill);

    int Width() const { return width; }
    int Height() const { return height; }
    PixelFormat Format() const { return format; }
    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    bool Empty() const { return bytes.empty(); }

    Color32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;
    std::span<std::uint8_t> Bytes() { return bytes; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }

private:
    std::size_t Offset(int x, int y) const;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
