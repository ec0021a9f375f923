/*
 * Stores pixels row by row without gaps, and sends every access by coordinates through Offset,
 * which checks the range and finds the byte.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width(std::max(width, 0)), height(std::max(height, 0)), format(format) {
    // The members are used here because the parameters of the same name are not clamped; a
    // negative side gives an empty bitmap. New pixels are all zero.
    bytes.resize(static_cast<std::size_t>(this->width) * this->height * BytesPerPixel());
}

Bitmap::Bitmap(int width, int height, Color32 fill) : Bitmap(width, height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
    }
}

std::size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) throw std::out_of_range("Pixel outside the bitmap");
    // At width 10, pixel (3, 2) is number 23 and starts at byte 92 in Rgba, or 23 in Alpha.
    return (static_cast<std::size_t>(y) * width + x) * BytesPerPixel();
}

Color32 Bitmap::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    if (format == PixelFormat::Alpha) return {255, 255, 255, pixel[0]};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
    std::uint8_t* pixel = &bytes[Offset(x, y)];
    if (format == PixelFormat::Alpha) {
        // Only the alpha is kept; Pixel reads it back as white.
        pixel[0] = color.a;
        return;
    }
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = color.a;
}

// Throws for a row outside the bitmap, and for any row when the width is 0.
std::span<std::uint8_t> Bitmap::Row(int y) {
    return Bytes().subspan(Offset(0, y), static_cast<std::size_t>(width) * BytesPerPixel());
}

std::span<const std::uint8_t> Bitmap::Row(int y) const {
    return Bytes().subspan(Offset(0, y), static_cast<std::size_t>(width) * BytesPerPixel());
}

}  // namespace Engine
