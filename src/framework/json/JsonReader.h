#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/EnumNames.h"
#include "framework/json/JsonValue.h"

namespace PlexaGames {

// The state of reading one text into records: its shared objects and the failures so far. Texts come from strangers,
// so nothing in them is trusted. Every operation raises `JsonError` for a value it cannot take.
class JsonReader {
public:
    // An object of the text that carries an "$id".
    struct Shared {
        std::string_view id;
        const JsonValue* json = nullptr;
        const std::type_info* type = nullptr;  // What it was first read as.
        std::shared_ptr<void> instance;
    };

    // Opens one value for reading: follows its "$ref", unwraps its "$content" and counts how deep reading has gone.
    class Scope {
    public:
        Scope(JsonReader& owner, const JsonValue& value);
        ~Scope() { --reader.depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        // Raises when the same shared object was read as something else before.
        void ClaimAs(const std::type_info& type) const;

        JsonReader& reader;
        const JsonValue* json;
        Shared* shared = nullptr;
        const std::string* typeTag = nullptr;
    };

    explicit JsonReader(std::string_view text, JsonValue::Rest rest = JsonValue::Rest::Ignored);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    const JsonValue& Root() const { return root; }
    // A member that fails does not stop the others; `Finish` raises with all their messages.
    void Record(const JsonError& failure);
    void Finish() const;

    static bool Bool(const JsonValue& json);
    static std::int64_t Integer(const JsonValue& json, std::int64_t min, std::int64_t max);
    static float Float(const JsonValue& json);
    static double Double(const JsonValue& json);
    static std::string String(const JsonValue& json);
    static std::int64_t Enum(const JsonValue& json, const EnumInfo& info, std::int64_t min, std::int64_t max);
    static const JsonValue::List& List(const JsonValue& json);
    static const JsonValue::List& List(const JsonValue& json, std::size_t size);
    static const JsonValue::Object& Object(const JsonValue& json);
    static const JsonValue& Member(const JsonValue& json, std::string_view key);

private:
    void Index(const JsonValue& json);
    Shared* FindShared(const JsonValue& id);

    JsonValue root;
    std::vector<Shared> sharedObjects;  // Sorted by id.
    std::vector<std::string> failures;
    int depth = 0;
    std::size_t visitsLeft = 0;
};

}  // namespace PlexaGames
