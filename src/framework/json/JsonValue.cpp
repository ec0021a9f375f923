/*
 * Parses a text into a tree of values by recursive descent. The parser's one moving part is rest,
 * the view of what is still unread: each step shortens it, and its distance from the full size
 * gives the position stored in values and quoted in errors. Value chooses by the first character,
 * and Object and List share Sequence for commas, closers and the nesting limit. Strings are handed
 * to TakeJsonString, which advances the same view.
 */
#include "framework/json/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <limits>

#include "framework/json/JsonString.h"

namespace PlexaGames {
namespace {

class Parser {
public:
    // A byte order mark is dropped after size is set, so positions count its three bytes.
    explicit Parser(std::string_view text) : size(text.size()), rest(text) { Take("\xEF\xBB\xBF"); }

    JsonValue Document(JsonValue::Rest after) {
        SkipSpace();
        if (rest.empty()) throw JsonError("No input");
        JsonValue value = Value(0);
        SkipSpace();
        if (after == JsonValue::Rest::Refused && !rest.empty()) Fail("Expected the end of the text");
        return value;
    }

private:
    JsonValue Value(int depth) {
        SkipSpace();
        // Taken after the space but before Take moves rest, so it points at the value's first
        // character.
        const std::size_t position = size - rest.size();
        if (Take("{")) return {Object(depth + 1), position};
        if (Take("[")) return {List(depth + 1), position};
        if (rest.starts_with('"')) return {TakeJsonString(rest), position};
        JsonValue value = Word();
        value.position = position;
        return value;
    }

    JsonValue::Object Object(int depth) {
        JsonValue::Object members;
        Sequence(depth, "}", [&] {
            SkipSpace();
            if (!rest.starts_with('"')) Fail("Expected a key");
            std::string key = TakeJsonString(rest);
            if (!TakeToken(":")) Fail("Expected : after a key");
            // Braces evaluate from left to right, so the key is moved out before its value is
            // parsed. Repeated keys are all kept, and Find settles which one counts.
            members.push_back({std::move(key), Value(depth)});
        });
        return members;
    }

    JsonValue::List List(int depth) {
        JsonValue::List elements;
        Sequence(depth, "]", [&] { elements.push_back(Value(depth)); });
        return elements;
    }

    template <class Item> void Sequence(int depth, std::string_view closer, Item item) {
        // The outermost list or object has depth 1, so 64 levels pass and the 65th raises. As the
        // check comes before any item is parsed, it also bounds the recursion.
        if (depth > JsonValue::maxNesting) Fail("Nested too deeply");
        if (TakeToken(closer)) return;
        // An item must follow every comma, so [1,] fails with "Expected a value".
        do item();
        while (TakeToken(","));
        if (!TakeToken(closer)) Fail(fmt::format("Expected , or {}", closer));
    }

    JsonValue Word() {
        const std::string_view word = rest.substr(0, rest.find_first_of(",]}/ \t\r\n"));
        if (word.empty()) Fail("Expected a value");
        rest.remove_prefix(word.size());
        if (word == "null") return {};
        if (word == "true" || word == "false") return {word == "true"};
        if (word == "Infinity") return {std::numeric_limits<double>::infinity()};
        if (word == "-Infinity") return {-std::numeric_limits<double>::infinity()};
        if (word == "NaN") return {std::numeric_limits<double>::quiet_NaN()};
        // Spelling decides the kind: 1e3 and 1.0 become doubles, while 1 stays an integer.
        if (word.find_first_of(".eE") != std::string_view::npos) return {Number<double>(word, "double")};
        return {Number<std::int64_t>(word, "Int64")};
    }

    template <class T> static T Number(std::string_view word, std::string_view typeName) {
        constexpr std::size_t longestQuoted = 64;
        // from_chars takes no leading plus, so one is cut off here. In +-5 it is left in place,
        // which makes the number fail.
        const std::string_view digits = word.substr(word.starts_with('+') && !word.starts_with("+-") ? 1 : 0);
        T number{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The end check refuses trailing characters as in 5x, and the error check refuses
        // overflow: 9223372036854775808 raises instead of wrapping.
        if (error == std::errc() && end == digits.data() + digits.size()) return number;
        throw JsonError(fmt::format("Bad {} format with {}", typeName, word.substr(0, longestQuoted)));
    }

    void SkipSpace() {
        while (true) {
            // When only space is left the search gives npos, which min turns into the remaining
            // length.
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n\f\v"), rest.size()));
            if (Take("//")) {
                SkipPast("\n");
            } else if (Take("/*")) {
                SkipPast("*/");
            } else {
                return;
            }
        }
    }

    void SkipPast(std::string_view end) {
        const std::size_t at = rest.find(end);
        // Without an end marker the comment runs to the end of the text, as a // comment on the
        // last line does.
        rest.remove_prefix(at == std::string_view::npos ? rest.size() : at + end.size());
    }

    bool Take(std::string_view token) {
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    bool TakeToken(std::string_view token) {
        SkipSpace();
        return Take(token);
    }

    [[noreturn]] void Fail(std::string_view why) const {
        throw JsonError(fmt::format("{} at character {}", why, size - rest.size()));
    }

    std::size_t size;
    std::string_view rest;
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, Rest rest) {
    return Parser(text).Document(rest);
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    const Object* members = As<Object>();
    if (members == nullptr) return nullptr;
    // Searched from the back, so that of repeated keys the last wins. The pointer leads into this
    // value's own list and lasts only as long as that is unchanged.
    const auto found =
        std::find_if(members->rbegin(), members->rend(), [&](auto& member) { return member.key == key; });
    return found == members->rend() ? nullptr : &found->value;
}

std::string_view JsonValue::KindName() const {
    // In the order of the variant's alternatives, as index() picks the name: an int64 has index 2
    // and gives "an integer".
    constexpr std::string_view names[] = {"null",   "a boolean", "an integer", "a number",
                                          "a text", "a list",    "an object"};
    return names[content.index()];
}

}  // namespace PlexaGames
