#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/json/JsonForward.h"

namespace PlexaGames {

// The classes that a member of one declared type may hold, by the names that stand in "$type".
class JsonFamily {
public:
    // The pointers without a type are those of whole objects of the class.
    struct Member {
        std::string_view name;
        const std::type_info* type;
        std::shared_ptr<void> (*create)();
        void (*describe)(JsonFields& fields, void* object);
        void* (*toBase)(void* object);
    };

    // Both raise `JsonError` when the family has no such class. No tag means the declared type itself.
    const Member& ByTag(const std::string* tag) const;
    const Member& ByType(const std::type_info& type) const;
    bool NeedsTag(const Member& member) const { return *member.type != *base; }

protected:
    JsonFamily(const std::type_info& baseType, std::string_view baseTypeName)
        : base(&baseType), baseName(baseTypeName) {}
    void Add(const Member& member);

private:
    const std::type_info* base;
    std::string_view baseName;
    std::vector<Member> members;
};

template <class T> void DescribeRecord(JsonFields& fields, T& record) {
    if constexpr (requires { record.Describe(fields); }) {
        record.Describe(fields);
    } else {
        Describe(fields, record);
    }
}

template <class Base> class JsonSubtypes : public JsonFamily {
public:
    explicit JsonSubtypes(std::string_view name) : JsonFamily(typeid(Base), name) {}

    // `name` is what stored texts call the class, and has to outlive the family: pass a literal.
    template <class Derived> JsonSubtypes& Add(std::string_view name) {
        JsonFamily::Add(
            {name, &typeid(Derived), []() -> std::shared_ptr<void> { return std::make_shared<Derived>(); },
             [](JsonFields& fields, void* object) { DescribeRecord(fields, *static_cast<Derived*>(object)); },
             [](void* object) -> void* { return static_cast<Base*>(static_cast<Derived*>(object)); }});
        return *this;
    }
};

}  // namespace PlexaGames
