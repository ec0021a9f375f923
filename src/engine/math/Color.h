/*
 * Holds a colour as four floats with arithmetic on each part. Nothing here clamps, so sums and
 * Shaded may leave the range 0 to 1; Color32 clamps when it converts. Adding, subtracting and
 * scaling by a number are what the Lerp templates need to blend colours.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <cstdint>

namespace Engine {

// A colour as it is seen on the screen (sRGB), with straight alpha; each part runs from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored. 0xFF8000 gives 1, 128 / 255 = 0.502 and 0.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Shaded(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // This scales alpha too, unlike Shaded.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine
