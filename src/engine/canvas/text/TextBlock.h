#pragma once

#include "engine/canvas/text/Fonts.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// A text as letters and lines, in units of its font size. Measuring needs no pixels and no graphics device.
class TextBlock {
public:
    struct Letter {
        char32_t character = 0;
        Fonts::Glyph glyph;
        float scale = 1;
        std::optional<Color> color;

        float Advance() const { return glyph.advance * scale; }
    };

    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0;
        float scale = 1;  // That of its largest letter.
    };

    // With `tags`, <b>, <color=#RRGGBB> and <size=80%> change the letters up to their closing tag.
    void SetText(std::string_view text, bool bold, bool tags);

    // Breaks the text into lines at blanks and after hyphens; a word that is too long by itself is cut.
    void Wrap(float maxWidth);

    Vec2 Size() const { return size; }
    bool CutsAWord() const { return cutsAWord; }
    std::span<const Line> Lines() const { return lines; }
    std::span<const Letter> LettersOf(const Line& line) const {
        return std::span(letters).subspan(line.first, line.count);
    }

private:
    std::size_t AddLineFrom(std::size_t first, float maxWidth);
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool cutsAWord = false;
};

}  // namespace Engine
