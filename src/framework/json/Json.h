/*
 * Picks the JSON form of a value at compile time from its type. WriteJson and ReadJson call
 * themselves for nested values; a record goes through a JsonFields, which calls them back for each
 * member. Shared pointers take a detour through the JsonFamily of their declared type, which finds
 * the member to write by its runtime type and the one to create by its tag. A JsonError inside a
 * record's member is caught at that member, so the remaining members are still read.
 */
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonSubtypes.h"
#include "framework/json/JsonWriter.h"

// How values become JSON and back. A record lists its stored members once, and both directions follow the list:
//
//     void Describe(JsonFields& fields, Currency& currency) {  // Or a public member `Describe(JsonFields&)`.
//         fields("type", currency.type);
//         fields("_amount", currency._amount);
//     }
//
// Members may be numbers, texts, enumerations, records, optionals, vectors, arrays, maps and shared pointers. A derived
// record calls its base's `Describe` first; one hierarchy keeps to one of the two forms. For a shared pointer to a base
// class, a function declared beside that class names what it may hold:
//
//     void DescribeSubtypes(JsonSubtypes<EventBase>& types) { types.Add<WeatherEvent>("Some.Stored.Name"); }
namespace PlexaGames {

// Declared ahead because JsonFields calls these two and they in turn create a JsonFields.
template <class T> void WriteJson(JsonWriter& writer, const T& value);
template <class T> void ReadJson(JsonReader& reader, const JsonValue& json, T& value);

// Handed to `Describe`: writes each member it is shown, or reads it.
class JsonFields {
public:
    explicit JsonFields(JsonWriter& output) : writer(&output) {}
    JsonFields(JsonReader& input, const JsonValue& json) : reader(&input), object(&json) { JsonReader::Object(json); }

    // A member whose key is absent keeps its value.
    template <class T> void operator()(std::string_view key, T& member) {
        if (IsReading()) {
            ReadOnly(key, member);
        } else {
            writer->Key(key);
            WriteJson(*writer, member);
        }
    }

    // For a key that is accepted but never written. True when it was there and has been read.
    template <class T> bool ReadOnly(std::string_view key, T& member) {
        const JsonValue* json = IsReading() ? object->Find(key) : nullptr;
        if (json == nullptr) return false;
        // The failure is recorded and ends here, at the innermost member around it. The member may
        // be left partly read: if the second element of a list of numbers throws, the list keeps
        // the first one and a 0.
        try {
            ReadJson(*reader, *json, member);
            return true;
        } catch (const JsonError& failure) {
            reader->Record(failure);
            return false;
        }
    }

    bool IsReading() const { return reader != nullptr; }

private:
    // Either writer is set, or reader and object are; IsReading tells the direction from that. All
    // three are borrowed and must outlive this object.
    JsonWriter* writer = nullptr;
    JsonReader* reader = nullptr;
    const JsonValue* object = nullptr;
};

void Describe(JsonFields& fields, Engine::Vec2& vector);
void Describe(JsonFields& fields, Engine::Vec3& vector);
void Describe(JsonFields& fields, Engine::Keyframe& key);
void Describe(JsonFields& fields, Engine::Curve& curve);

namespace JsonForms {

// Except for SharedPointer and TextKey, these concepts go by what a type offers, not by its name.
// A record with a `mapped_type` or an `emplace_back()` would therefore be handled as a container,
// and its Describe would not be called.
template <class T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Optional = requires(T value) { value.value_or(*value); };
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };
template <class T>
concept Array = requires(T array) { array.fill(array.front()); };
template <class T>
concept TextKey = std::same_as<T, std::string> || std::is_enum_v<T>;

// Builds the family on first use and keeps it for the rest of the program, so references to it
// stay valid.
template <class Base> const JsonFamily& FamilyOf() {
    static const JsonSubtypes<Base> family = [] {
        JsonSubtypes<Base> types(Reflection::TypeName<Base>());
        // Argument-dependent lookup finds the function in the namespace of Base, which is why it
        // belongs beside the class. Without one, the class becomes the only member of its own
        // family, under its type name.
        constexpr bool hasSubtypes = requires { DescribeSubtypes(types); };
        static_assert(hasSubtypes || !std::is_abstract_v<Base>, "Declare DescribeSubtypes beside this class.");
        if constexpr (hasSubtypes) DescribeSubtypes(types);
        if constexpr (!hasSubtypes) types.template Add<Base>(Reflection::TypeName<Base>());
        return types;
    }();
    return family;
}

// Writes the tag and members only if Identify returns true for this address; otherwise the JSON
// object closes without them.
void WriteInstance(JsonWriter& writer, const JsonFamily& family, const std::type_info& type, const void* object);
// Returns the existing instance if the scope already has one, and otherwise creates the member
// that the tag names and fills it. The result shares ownership of the whole object even where it
// points at a base part of it.
std::shared_ptr<void> ReadInstance(const JsonReader::Scope& scope, const JsonFamily& family);

template <class T> void WritePointee(JsonWriter& writer, const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        // typeid gives the runtime type, and the cast to void gives the start of the complete
        // object. Pointers to different bases of one object thus yield the same address, which is
        // also the one that the member's describe function expects.
        WriteInstance(writer, FamilyOf<T>(), typeid(object), dynamic_cast<const void*>(&object));
    } else {
        WriteInstance(writer, FamilyOf<T>(), typeid(T), &object);
    }
}

template <class T> void WriteDictionary(JsonWriter& writer, const T& dictionary) {
    // Text and enumeration keys become the keys of a JSON object. Other keys need a list of pairs:
    // a map from 3 to 7 is written as [{"Key":3,"Value":7}].
    constexpr bool asObject = TextKey<typename T::key_type>;
    asObject ? writer.BeginObject() : writer.BeginList();
    for (const auto& [key, value] : dictionary) {
        if constexpr (std::is_enum_v<typename T::key_type>) {
            writer.Key(EnumName(key));
        } else if constexpr (asObject) {
            writer.Key(key);
        } else {
            writer.Element();
            writer.BeginObject();
            writer.Key("Key");
            WriteJson(writer, key);
            writer.Key("Value");
        }
        WriteJson(writer, value);
        if (!asObject) writer.EndObject();
    }
    asObject ? writer.EndObject() : writer.EndList();
}

// Accepts both written forms, whatever the key type. The dictionary is not cleared: entries
// already there stay unless the JSON has the same key, and of repeated keys the last one wins.
template <class T> void ReadDictionary(JsonReader& reader, const JsonValue& json, T& dictionary) {
    const auto readEntry = [&](const JsonValue& keyJson, const JsonValue& valueJson) {
        // Filled before it is inserted, so an entry whose key or value throws adds nothing, while
        // those before it remain.
        std::pair<typename T::key_type, typename T::mapped_type> entry{};
        ReadJson(reader, keyJson, entry.first);
        ReadJson(reader, valueJson, entry.second);
        dictionary.insert_or_assign(std::move(entry.first), std::move(entry.second));
    };
    if (const auto* members = json.As<JsonValue::Object>()) {
        for (const JsonMember& member : *members) {
            // These two keys describe the object itself and are not entries.
            if (member.key != "$id" && member.key != "$type") readEntry({member.key}, member.value);
        }
        return;
    }
    for (const JsonValue& entry : JsonReader::List(json)) {
        readEntry(JsonReader::Member(entry, "Key"), JsonReader::Member(entry, "Value"));
    }
}

template <class T> void ReadComposite(JsonReader& reader, const JsonValue& json, T& value) {
    if constexpr (Dictionary<T>) {
        ReadDictionary(reader, json, value);
    } else if constexpr (List<T>) {
        value.clear();
        for (const JsonValue& element : JsonReader::List(json)) ReadJson(reader, element, value.emplace_back());
    } else if constexpr (Array<T>) {
        auto next = value.begin();
        // `next` has no bound of its own, so List is given the array's size.
        for (const JsonValue& element : JsonReader::List(json, value.size())) ReadJson(reader, element, *next++);
    } else {
        JsonFields fields(reader, json);
        DescribeRecord(fields, value);
    }
}

template <class T> constexpr std::int64_t lowest = std::numeric_limits<T>::min();
// The upper bound is kept within std::int64_t. An unsigned 8-bit type gets 255, but an unsigned
// 64-bit one gets 9223372036854775807, as its own maximum would not fit.
template <class T>
constexpr std::int64_t highest =
    sizeof(T) < sizeof(std::int64_t) ? static_cast<std::int64_t>(std::numeric_limits<T>::max())
                                     : std::numeric_limits<std::int64_t>::max();

}  // namespace JsonForms

template <class T> void WriteJson(JsonWriter& writer, const T& value) {
    using namespace JsonForms;
    // The order of the branches matters: bool also counts as integral, so it has to be tested
    // first or it would be written as a number. Whatever matches no branch is taken for a record.
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Enum(InfoOfEnum<T>(), static_cast<std::int64_t>(value));
    } else if constexpr (SharedPointer<T>) {
        value ? WritePointee(writer, *value) : writer.Null();
    } else if constexpr (Optional<T>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (Dictionary<T>) {
        WriteDictionary(writer, value);
    } else if constexpr (List<T> || Array<T>) {
        writer.BeginList();
        for (const auto& element : value) {
            writer.Element();
            WriteJson(writer, element);
        }
        writer.EndList();
    } else {
        JsonFields fields(writer);
        writer.BeginObject();
        DescribeRecord(fields, const_cast<T&>(value));  // One list serves both directions; writing changes nothing.
        writer.EndObject();
    }
}

template <class T> void ReadJson(JsonReader& reader, const JsonValue& json, T& value) {
    using namespace JsonForms;
    if constexpr (std::is_same_v<T, bool>) {
        value = JsonReader::Bool(json);
    } else if constexpr (std::is_integral_v<T>) {
        // The bounds of T go along with the JSON, as the cast alone would silently wrap a number
        // that is too large.
        value = static_cast<T>(JsonReader::Integer(json, lowest<T>, highest<T>));
    } else if constexpr (std::is_same_v<T, float>) {
        value = JsonReader::Float(json);
    } else if constexpr (std::is_same_v<T, double>) {
        value = JsonReader::Double(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = JsonReader::String(json);
    } else if constexpr (std::is_enum_v<T>) {
        using Number = std::underlying_type_t<T>;
        value = static_cast<T>(JsonReader::Enum(json, InfoOfEnum<T>(), lowest<Number>, highest<Number>));
    } else if constexpr (SharedPointer<T>) {
        using Base = typename T::element_type;
        // ReadInstance has already moved the pointer to the Base part, which is what makes this
        // cast from void valid, even where Base does not lie at the start of the object.
        value = std::static_pointer_cast<Base>(ReadInstance(JsonReader::Scope(reader, json), FamilyOf<Base>()));
    } else if constexpr (Optional<T>) {
        // Null empties the optional. Otherwise it is given a default value first and then read in
        // place, so after a failure it still holds something.
        value.reset();
        if (!json.IsNull()) ReadJson(reader, json, value.emplace());
    } else if (!json.IsNull()) {
        const JsonReader::Scope scope(reader, json);
        scope.ClaimAs(typeid(T));
        ReadComposite(reader, *scope.json, value);
    }
}

}  // namespace PlexaGames
