/*
 * Finds the entry for a class within one family, either by the name in a text or by its C++ type.
 * Add fills the family and also notes the name in a set shared by all families.
 */
#include "framework/json/JsonSubtypes.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

#include "framework/TextUtil.h"
#include "framework/json/JsonValue.h"

namespace PlexaGames {
namespace {

// Of every family used so far. It only chooses between two wordings of a refusal.
std::set<std::string_view>& KnownClasses() {
    // Local, so that it exists as soon as the first family adds to it, even during static
    // initialization.
    static std::set<std::string_view> names;
    return names;
}

std::string Dotted(std::string_view name) {
    return ReplaceAll(name, "::", ".");
}

}  // namespace

void JsonFamily::Add(const Member& member) {
    // May move the entries, so references returned by ByTag or ByType do not outlast a later Add.
    members.push_back(member);
    KnownClasses().insert(member.name);
}

const JsonFamily::Member& JsonFamily::ByTag(const std::string* tag) const {
    for (const Member& member : members) {
        // Without a tag only the entry of the declared type itself fits, so a base that was never
        // added raises below. A class added as A::B answers to the tag A.B.
        if (tag == nullptr ? !NeedsTag(member) : Dotted(member.name) == *tag) return member;
    }
    if (tag == nullptr) {
        throw JsonError("Cannot create an instance of an interface or abstract type for " + Dotted(baseName));
    }
    if (!KnownClasses().contains(*tag)) throw JsonError(fmt::format("Unable to locate specified type \"{}\"", *tag));
    throw JsonError(fmt::format("Ignoring type specifier; a field/property of type {} cannot hold an instance of {}",
                                Dotted(baseName), *tag));
}

const JsonFamily::Member& JsonFamily::ByType(const std::type_info& type) const {
    const auto found = std::ranges::find_if(members, [&](const Member& member) { return *member.type == type; });
    if (found == members.end()) throw JsonError(fmt::format("{} has no stored subtype {}", baseName, type.name()));
    return *found;
}

}  // namespace PlexaGames
