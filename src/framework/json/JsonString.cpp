#include "framework/json/JsonString.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <fmt/core.h>

#include "framework/json/JsonValue.h"

namespace PlexaGames {
namespace {

using namespace std::string_view_literals;

// The two tables run in parallel: the line feed at index 5 pairs with the n at index 5. The sv
// suffix keeps the final zero character, at which a view made from a plain literal would end.
constexpr std::string_view escapedCharacters = "\"\\\a\b\f\n\r\t\0"sv;
constexpr std::string_view escapeLetters = "\"\\abfnrt0";

constexpr std::uint32_t replacementCharacter = 0xFFFD;
constexpr std::uint32_t firstHighSurrogate = 0xD800;
constexpr std::uint32_t firstLowSurrogate = 0xDC00;
constexpr std::uint32_t endOfSurrogates = 0xE000;
constexpr std::uint32_t firstPairedCode = 0x10000;
constexpr std::uint32_t lastCode = 0x10FFFF;

bool IsSurrogate(std::uint32_t code) {
    return code >= firstHighSurrogate && code < endOfSurrogates;
}

std::size_t Utf8Length(std::uint32_t code) {
    // Each comparison adds one byte: 0x20AC passes the first two limits and needs three.
    return 1U + (code >= 0x80) + (code >= 0x800) + (code >= firstPairedCode);
}

// Takes one character of two or more bytes, or one stray byte.
std::uint32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 has three, which leaves 0x0F as the mask for its
    // own bits. A stray continuation byte has one and fails the length test below.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    std::uint32_t code = lead & (0x7FU >> length);
    std::size_t taken = 1;
    // Stops at the first byte that continues nothing, so a cut-off sequence does not swallow the
    // character after it.
    for (; taken < length && taken < text.size() && (text[taken] & 0xC0) == 0x80; ++taken) {
        code = code << 6 | (static_cast<unsigned char>(text[taken]) & 0x3FU);
    }
    text.remove_prefix(taken);
    // Comparing with the shortest length refuses overlong forms: C0 80 decodes to 0, which needs
    // one byte and not two.
    const bool whole = length > 1 && taken == length && Utf8Length(code) == length;
    return whole && code <= lastCode && !IsSurrogate(code) ? code : replacementCharacter;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
    constexpr std::uint32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t following = Utf8Length(code) - 1;
    // For 0x20AC two bytes follow, so the lead is E0 | 2 = E2, and the loop adds 82 and AC.
    text += static_cast<char>(leadMarks[following] | code >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

void AppendCodeUnits(std::string& json, std::uint32_t code) {
    if (code < firstPairedCode) {
        json += fmt::format("\\u{:04x}", code);
        return;
    }
    code -= firstPairedCode;
    json += fmt::format("\\u{:04x}\\u{:04x}", firstHighSurrogate + (code >> 10), firstLowSurrogate + (code & 0x3FF));
}

std::uint32_t TakeCodeUnit(std::string_view& json) {
    constexpr std::size_t digitCount = 4;
    const std::string_view digits = json.substr(0, digitCount);
    std::uint32_t unit = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    // from_chars stops at the first character that is no hex digit, so this catches bad digits and
    // a text that ends too early.
    if (static_cast<std::size_t>(end - digits.data()) != digitCount) throw JsonError("Invalid escape sequence \\u");
    json.remove_prefix(digitCount);
    return unit;
}

std::uint32_t TakeEscapedCode(std::string_view& json) {
    const std::uint32_t first = TakeCodeUnit(json);
    if (!IsSurrogate(first)) return first;
    if (first >= firstLowSurrogate || !json.starts_with("\\u")) return replacementCharacter;
    std::string_view afterPair = json.substr(2);
    const std::uint32_t second = TakeCodeUnit(afterPair);
    if (second < firstLowSurrogate || second >= endOfSurrogates) return replacementCharacter;
    json = afterPair;
    return firstPairedCode + ((first - firstHighSurrogate) << 10) + (second - firstLowSurrogate);
}

char TakeCharacter(std::string_view& json) {
    if (json.empty()) throw JsonError("No closing \" when parsing a string");
    const char character = json.front();
    json.remove_prefix(1);
    return character;
}

void TakeEscape(std::string_view& json, std::string& text) {
    const char letter = TakeCharacter(json);
    if (letter == 'u') return AppendUtf8(text, TakeEscapedCode(json));
    const std::size_t index = escapeLetters.find(letter);
    if (letter != '/' && index == std::string_view::npos) {
        throw JsonError(fmt::format("Invalid escape sequence \\{}", letter));
    }
    // An escaped slash is accepted but is not in the tables, so its index must not be used.
    text += letter == '/' ? letter : escapedCharacters[index];
}

}  // namespace

void AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) > 127) {
            AppendCodeUnits(json, TakeUtf8(text));
            continue;
        }
        const std::size_t index = escapedCharacters.find(text.front());
        if (index != std::string_view::npos) json += '\\';
        json += index == std::string_view::npos ? text.front() : escapeLetters[index];
        text.remove_prefix(1);
    }
    json += '"';
}

std::string TakeJsonString(std::string_view& json) {
    std::string text;
    // Drops the first character unchecked; the caller must have seen the opening quote there.
    json.remove_prefix(1);
    for (char character = 0; (character = TakeCharacter(json)) != '"';) {
        if (character == '\\') {
            TakeEscape(json, text);
        } else {
            // Unescaped bytes are copied as they stand, line breaks and UTF-8 included.
            text += character;
        }
    }
    return text;
}

}  // namespace PlexaGames
