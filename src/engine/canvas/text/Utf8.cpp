/*
 * Decodes UTF-8 one character at a time; counting and trimming step through the text with the same
 * decoder, so a broken sequence counts as one character there too.
 */
#include "engine/canvas/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Refuses characters written with more bytes than needed, such as C0 80 for zero. Entries 0 and 1
// only pad the table.
bool IsProperlyEncoded(char32_t character, std::size_t length) {
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= smallestOfLength.at(length) && character <= 0x10FFFF && !surrogate;
}

}  // namespace

// The offset must lie inside the text. The leading one bits of the first byte give the length; a
// single one marks a stray continuation byte.
char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementMark;

    char32_t character = lead & (0x7FU >> length);
    for (std::size_t read = 1; read < length; ++read) {
        // The unexpected byte is not consumed, so in E2 41 the 'A' is still read after the mark.
        if (offset == text.size() || !IsContinuation(text[offset])) return replacementMark;
        character = (character << 6U) | (static_cast<unsigned char>(text[offset++]) & 0x3FU);
    }
    return IsProperlyEncoded(character, length) ? character : replacementMark;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) Next(text, offset);
    return count;
}

std::string_view WithoutLastCharacter(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size(); Next(text, offset)) last = offset;
    return text.substr(0, last);
}

}  // namespace Engine::Utf8
