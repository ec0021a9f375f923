#pragma once

#include <cstdint>
#include <span>

// The typefaces of the interface: the main family in two weights, and whatever the system has for characters that
// the family lacks. Lengths are in units of the font size unless they say pixels.
namespace Engine::Fonts {

enum class Face : std::uint8_t { Medium, Bold, Fallback };

struct Glyph {
    Face face = Face::Medium;
    std::uint32_t index = 0;
    float advance = 0;
};

// Coverage values, top row first. They stay valid until the next glyph is rasterised.
struct GlyphPixels {
    int width = 0;
    int height = 0;
    int left = 0;  // From the pen to the first column.
    int top = 0;   // From the baseline up to the first row.
    int pitch = 0;
    std::span<const std::uint8_t> coverage;
};

inline constexpr float lineHeight = 1.25f;

// From the top of a line down to its baseline, chosen so that capitals and digits look centred in the line.
inline constexpr float baseline = 0.975f;

// Opens the font files unless that has been done; throws when the main family is not installed.
void Load();

Glyph Find(char32_t character, bool bold);

// `shift` moves the outline right by a fraction of a pixel, which keeps the spacing of small text even.
GlyphPixels Rasterise(const Glyph& glyph, float pixelSize, float shift);

}  // namespace Engine::Fonts
