/*
 * Turns the parsed tree of one text into plain values and holds the state that reading it needs.
 * The constructor parses the text, gathers the objects with an "$id" and sorts them, so that a
 * Scope opened on a value can find the target of its "$ref" by binary search. Scopes share the
 * depth counter and the visit budget of their reader, so both limits span the whole read. The
 * static conversions keep no state and raise on a mismatch, while Record collects failures until
 * Finish raises them together.
 */
#include "framework/json/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>

#include "framework/TextUtil.h"

namespace PlexaGames {
namespace {

constexpr std::size_t maxFailures = 16;

// A "$ref" to a list or a plain record is read as a copy, so a small text could ask for a huge result.
constexpr std::size_t visitsPerValue = 16;

[[noreturn]] void FailKind(std::string_view expected, const JsonValue& json) {
    throw JsonError(fmt::format("Expected {} but found {} at character {}", expected, json.KindName(), json.position));
}

[[noreturn]] void FailRange(const JsonValue& json) {
    throw JsonError(fmt::format("The number at character {} does not fit its member", json.position));
}

template <class T> const T& Expect(std::string_view expected, const JsonValue& json) {
    const T* content = json.As<T>();
    if (content == nullptr) FailKind(expected, json);
    return *content;
}

}  // namespace

JsonReader::Scope::Scope(JsonReader& owner, const JsonValue& value) : reader(owner), json(&value) {
    if (reader.depth > 2 * JsonValue::maxNesting) throw JsonError("Nested too deeply");
    if (reader.visitsLeft == 0) throw JsonError("Too many references");
    // Each Scope costs one visit even when it reopens a value by reference, so repeated copies
    // drain the budget that Index filled from the size of the text.
    --reader.visitsLeft;

    if (const JsonValue* reference = json->Find("$ref")) {
        shared = reader.FindShared(*reference);
        // The target must start before the reference: one at character 40 may name an object at 12
        // but not one at 90. An object that encloses the reference starts earlier too and passes,
        // so there the depth limit is what ends a loop.
        if (shared == nullptr || shared->json->position >= json->position) {
            throw JsonError(fmt::format("The reference at character {} names no earlier object", json->position));
        }
        json = shared->json;
    } else if (const JsonValue* id = json->Find("$id")) {
        shared = reader.FindShared(*id);
    }
    // After a reference, json is already the target, so the tag and the content come from there.
    // The tag has to be read first because it stands beside "$content", not inside it.
    if (const JsonValue* tag = json->Find("$type")) typeTag = &Expect<std::string>("a class name", *tag);
    if (const JsonValue* content = json->Find("$content")) json = content;
    // Raised last, because a constructor that throws gets no destructor call and the count would
    // never come down again.
    ++reader.depth;
}

// The first claim fixes the type and later ones must match it exactly. The instance is kept as a
// pointer to void, so this entry is the only record of what it points to.
void JsonReader::Scope::ClaimAs(const std::type_info& type) const {
    if (shared == nullptr) return;
    if (shared->type != nullptr && *shared->type != type) {
        throw JsonError(fmt::format("The object with id {} is referred to as another type", shared->id));
    }
    shared->type = &type;
}

// Index stores pointers and views into root, so root has to be complete first and must not change
// afterwards. Sorting also has to be over before FindShared hands out pointers to the entries. It
// puts equal ids side by side, where one pass finds them.
JsonReader::JsonReader(std::string_view text, JsonValue::Rest rest) : root(JsonValue::Parse(text, rest)) {
    Index(root);
    std::ranges::sort(sharedObjects, {}, &Shared::id);
    const auto twice = std::ranges::adjacent_find(sharedObjects, {}, &Shared::id);
    if (twice != sharedObjects.end()) throw JsonError(fmt::format("Two objects have the id {}", twice->id));
}

// Members are read in the record's order and not the text's, so a reference may be met before its object.
void JsonReader::Index(const JsonValue& json) {
    // The budget grows with the text: [1, 2] holds three values and so allows 48 visits.
    visitsLeft += visitsPerValue;
    if (const JsonValue* id = json.Find("$id")) {
        sharedObjects.push_back({Expect<std::string>("an id", *id), &json, nullptr, nullptr});
    }
    if (const auto* elements = json.As<JsonValue::List>()) {
        for (const JsonValue& element : *elements) Index(element);
    } else if (const auto* members = json.As<JsonValue::Object>()) {
        for (const JsonMember& member : *members) Index(member.value);
    }
}

JsonReader::Shared* JsonReader::FindShared(const JsonValue& id) {
    const std::string_view wanted = Expect<std::string>("an id", id);
    const auto found = std::ranges::lower_bound(sharedObjects, wanted, {}, &Shared::id);
    return found != sharedObjects.end() && found->id == wanted ? &*found : nullptr;
}

void JsonReader::Record(const JsonError& failure) {
    // With 16 failures stored, Finish raises here, so a seventeenth ends the read and is not part
    // of the message.
    if (failures.size() == maxFailures) Finish();
    failures.emplace_back(failure.what());
}

void JsonReader::Finish() const {
    if (failures.empty()) return;
    std::string message = failures.front();
    for (std::size_t i = 1; i < failures.size(); ++i) message.append(",\n").append(failures[i]);
    throw JsonError(message);
}

bool JsonReader::Bool(const JsonValue& json) {
    return Expect<bool>("a boolean", json);
}

std::int64_t JsonReader::Integer(const JsonValue& json, std::int64_t min, std::int64_t max) {
    constexpr double int64Bound = 0x1p63;
    std::int64_t number = 0;
    if (const auto* real = json.As<double>()) {
        // Written as a negation so that NaN, for which every comparison is false, is refused as
        // well. This has to come before llrint, whose result is unspecified outside the 64-bit
        // range.
        if (!(std::abs(*real) < int64Bound)) FailRange(json);
        number = std::llrint(*real);
    } else {
        number = Expect<std::int64_t>("a number", json);
    }
    // Checked after rounding: with a max of 255, 255.4 becomes 255 and passes, while 255.6 becomes
    // 256 and is refused.
    if (number < min || number > max) FailRange(json);
    return number;
}

float JsonReader::Float(const JsonValue& json) {
    // Written with fewer digits, the largest float reads as slightly more than itself.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    constexpr double largest = std::numeric_limits<float>::max();
    const double number = Double(json);
    if (!std::isfinite(number)) return static_cast<float>(number);
    // The bound lies halfway between the largest float and the next power of two. 3.4028235e38 is
    // below it and is clamped to the largest float, but 3.4028236e38 is above it and raises.
    if (std::abs(number) >= roundsToInfinity) FailRange(json);
    return static_cast<float>(std::clamp(number, -largest, largest));
}

double JsonReader::Double(const JsonValue& json) {
    if (const auto* whole = json.As<std::int64_t>()) return static_cast<double>(*whole);
    return Expect<double>("a number", json);
}

std::string JsonReader::String(const JsonValue& json) {
    return json.IsNull() ? std::string() : Expect<std::string>("a text", json);
}

std::int64_t JsonReader::Enum(const JsonValue& json, const EnumInfo& info, std::int64_t min, std::int64_t max) {
    if (json.As<std::int64_t>() != nullptr) return Integer(json, min, max);
    const auto* names = json.As<std::string>();
    if (names == nullptr) throw JsonError("EnumConverter encountered an unknown JSON data type");
    std::int64_t value = 0;
    for (std::string_view name : Split(*names, ',')) {
        if (name.empty()) continue;
        const EnumMember* member = info.Find(name);
        if (member == nullptr) {
            throw JsonError(
                fmt::format("Cannot find enum name {} on type {}", name, ReplaceAll(info.typeName, "::", ".")));
        }
        // Names are combined as flags: two names with the values 1 and 4 give 5. Empty pieces are
        // skipped, so a text without names gives 0.
        value |= member->value;
    }
    return value;
}

const JsonValue::List& JsonReader::List(const JsonValue& json) {
    return Expect<JsonValue::List>("a list", json);
}

const JsonValue::List& JsonReader::List(const JsonValue& json, std::size_t size) {
    if (List(json).size() != size) FailKind(fmt::format("{} elements", size), json);
    return List(json);
}

const JsonValue::Object& JsonReader::Object(const JsonValue& json) {
    return Expect<JsonValue::Object>("an object", json);
}

const JsonValue& JsonReader::Member(const JsonValue& json, std::string_view key) {
    const JsonValue* member = json.Find(key);
    // Find also gives null when json is no object, so this one message covers both cases.
    if (member == nullptr) FailKind(fmt::format("an object with the key \"{}\"", key), json);
    return *member;
}

}  // namespace PlexaGames
