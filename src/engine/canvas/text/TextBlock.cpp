/*
 * Turns a string into styled letters, then groups them into lines and measures the whole. SetText
 * decodes, applies tags and looks up glyphs; Wrap works on the stored letters alone and can be
 * repeated for other widths. Lines refer to letters by index, so Wrap must follow each SetText
 * before lines or size are read.
 */
#include "engine/canvas/text/TextBlock.h"

#include "engine/canvas/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// A line that was measured to fit must still fit when its width comes back through the layout's arithmetic.
constexpr float wrapTolerance = 0.002f;

struct Style {
    bool bold = false;
    float scale = 1;
    std::optional<Color> color;
};

// Reads a number that fills the whole gap between the two parts: "<size=80%>" gives 80, while
// "<size=80>" or a number too large for 32 bits gives nothing.
std::optional<std::uint32_t> NumberBetween(std::string_view tag, std::string_view before, std::string_view after,
                                           int base) {
    if (!tag.starts_with(before)) return std::nullopt;
    const char* end = tag.data() + tag.size();
    std::uint32_t number = 0;
    const auto [rest, error] = std::from_chars(tag.data() + before.size(), end, number, base);
    if (error != std::errc{} || std::string_view(rest, end) != after) return std::nullopt;
    return number;
}

// False when it is no tag of ours; it is then shown as it stands.
bool ApplyTag(std::string_view tag, const Style& plain, Style& style) {
    if (tag == "<b>") {
        style.bold = true;
    } else if (tag == "</b>") {
        // Closing tags return to the plain style, not to an enclosing tag's: after
        // "<size=50%><size=80%>", one "</size>" leads back to scale 1.
        style.bold = plain.bold;
    } else if (const auto rgb = NumberBetween(tag, "<color=#", ">", 16)) {
        style.color = Color::Hex(*rgb);
    } else if (tag == "</color>") {
        style.color.reset();
    } else if (const auto percent = NumberBetween(tag, "<size=", "%>", 10)) {
        style.scale = static_cast<float>(std::clamp(*percent, 25U, 400U)) / 100;
    } else if (tag == "</size>") {
        style.scale = plain.scale;
    } else {
        return false;
    }
    return true;
}

// Looks no further than 16 bytes, enough for "<color=#RRGGBB>" with 15. Without a '>' in reach,
// npos + 1 wraps to 0 and the result is empty, which ApplyTag refuses.
std::string_view TagAt(std::string_view text, std::size_t offset) {
    constexpr std::size_t longestTag = 16;
    const std::string_view rest = text.substr(offset, longestTag);
    return rest.starts_with('<') ? rest.substr(0, rest.find('>') + 1) : std::string_view{};
}

}  // namespace

void TextBlock::SetText(std::string_view text, bool bold, bool tags) {
    letters.clear();
    const Style plain{bold, 1, std::nullopt};
    Style style = plain;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const std::string_view tag = TagAt(text, offset); tags && ApplyTag(tag, plain, style)) {
            offset += tag.size();
            continue;
        }
        char32_t character = Utf8::Next(text, offset);
        if (character == '\t') character = ' ';
        // Drops other control characters, so "\r\n" makes a single line break.
        if (character < ' ' && character != '\n') continue;
        letters.push_back({character, Fonts::Find(character, style.bold), style.scale, style.color});
    }
}

void TextBlock::Wrap(float maxWidth) {
    lines.clear();
    size = {0, 0};
    cutsAWord = false;
    for (std::size_t first = 0; first < letters.size();) first = AddLineFrom(first, maxWidth + wrapTolerance);
}

std::size_t TextBlock::AddLineFrom(std::size_t first, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = first;
    for (std::size_t at = first; at < letters.size(); ++at) {
        const char32_t character = letters[at].character;
        if (character == '\n') {
            AddLine(first, at);
            return at + 1;
        }
        width += letters[at].Advance();
        // Blanks may hang over the edge without causing a break. The first letter is accepted
        // however wide it is; otherwise the line would be empty and Wrap would never advance.
        if (width > maxWidth && character != ' ' && at > first) {
            cutsAWord = cutsAWord || lastBreak == first;
            // With letters 1 wide and a limit of 4, "ab cd" overflows at 'd' and ends the line at
            // the last break, index 3. Without any break the word is cut before the current
            // letter.
            const std::size_t end = lastBreak == first ? at : lastBreak;
            AddLine(first, end);
            return end;
        }
        // Noted after the width test, so a hyphen that does not fit itself is no place to break.
        if (character == ' ' || character == '-') lastBreak = at + 1;
    }
    AddLine(first, letters.size());
    return letters.size();
}

void TextBlock::AddLine(std::size_t first, std::size_t end) {
    const bool isLast = end == letters.size();  // Its blanks count, so that a caret moves on when one is typed.
    while (!isLast && end > first && letters[end - 1].character == ' ') --end;

    // Starting from 0 lets a line of small letters be lower than normal, while an empty line keeps
    // the height of scale 1.
    Line line{first, end - first, 0, end > first ? 0.0f : 1.0f};
    for (const Letter& letter : LettersOf(line)) {
        line.width += letter.Advance();
        line.scale = std::max(line.scale, letter.scale);
    }
    size = {std::max(size.x, line.width), size.y + line.scale * Fonts::lineHeight};
    lines.push_back(line);
}

}  // namespace Engine
