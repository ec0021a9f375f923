/*
 * Builds an indented JSON text piece by piece as the caller walks its value. Key and Element place
 * the comma and the new line before an entry, and the value follows in a call of its own. A single
 * flag for emptiness serves all levels, since whatever has just been closed makes its parent
 * non-empty. Identify collects addresses in the first pass and writes ids in the second, so
 * objects must keep their addresses across both.
 */
#include "framework/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <limits>

#include "framework/json/JsonString.h"
#include "framework/json/JsonValue.h"

namespace PlexaGames {
namespace {

constexpr std::size_t indentWidth = 4;

double ToDouble(const std::string& digits) {
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

void JsonWriter::Open(char bracket) {
    if (++depth > JsonValue::maxNesting) throw JsonError("Nested too deeply");
    text += bracket;
    isEmpty = true;
}

void JsonWriter::NewLine() {
    text += '\n';
    text.append(indentWidth * static_cast<std::size_t>(depth), ' ');
}

void JsonWriter::BeginObject() {
    Open('{');
}

void JsonWriter::Key(std::string_view key) {
    Element();
    AppendJsonString(text, key);
    text += ": ";
}

void JsonWriter::EndObject() {
    // Lowered first so that the bracket lines up with the line that opened it. An empty object
    // gets a blank line between its brackets, unlike an empty list, which stays [].
    --depth;
    if (isEmpty) text += '\n';
    NewLine();
    text += '}';
    isEmpty = false;
}

void JsonWriter::BeginList() {
    Open('[');
}

void JsonWriter::Element() {
    if (!isEmpty) text += ',';
    NewLine();
    isEmpty = false;
}

void JsonWriter::EndList() {
    --depth;
    if (!isEmpty) NewLine();
    text += ']';
    isEmpty = false;
}

void JsonWriter::Null() {
    text += "null";
}

void JsonWriter::Bool(bool value) {
    text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    text += std::to_string(value);
}

void JsonWriter::Number(float value) {
    // The largest float stands for "never" in stored scores, so it has to come back exactly.
    const bool keepsAllDigits = !std::isfinite(value) || std::abs(value) == std::numeric_limits<float>::max();
    // Seven digits hide the noise of widening: 0.1f is written as 0.1 and not as
    // 0.10000000149011612.
    Number(keepsAllDigits ? static_cast<double>(value) : ToDouble(fmt::format("{:.7g}", value)));
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        text += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    std::string digits = fmt::format("{:.15G}", value);
    // Fifteen digits are enough for 0.1 but not for 1.0 / 3, which is then written with seventeen.
    if (ToDouble(digits) != value) digits = fmt::format("{:.17G}", value);
    text += digits;
    // Keeps the value a double when read back: 5 is written as 5.0, since a bare 5 would parse as
    // an integer.
    if (digits.find_first_of(".E") == std::string::npos) text += ".0";
}

void JsonWriter::String(std::string_view value) {
    AppendJsonString(text, value);
}

void JsonWriter::Enum(const EnumInfo& info, std::int64_t value) {
    if (!info.CanName(value)) return Integer(value);
    String(info.NameOf(value));
}

bool JsonWriter::Identify(const void* object) {
    const auto known = std::ranges::find(instances, object, &Instance::address);
    if (known == instances.end()) {
        instances.push_back({.address = object});
        return true;
    }
    if (!secondPass) {
        known->shared = true;
        return false;
    }
    // An object met only once gets no id. A shared one writes "$id" at its first visit, when its
    // id is still -1, and "$ref" at later ones.
    if (!known->shared) return true;
    const bool isFirst = known->id < 0;
    if (isFirst) known->id = nextId++;
    Key(isFirst ? "$id" : "$ref");
    String(std::to_string(known->id));
    return isFirst;
}

bool JsonWriter::NeedsSecondPass() {
    secondPass = std::ranges::any_of(instances, &Instance::shared);
    // The instances stay, as the second pass relies on their shared marks. Ask only once, because
    // a call after the second pass would clear the finished text.
    if (secondPass) text.clear();
    return secondPass;
}

}  // namespace PlexaGames
