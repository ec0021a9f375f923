/*
 * Translates between enumeration values and their names, using the member list that the header's
 * templates gather. NameOf relies on CanName to decide between names and a plain number.
 */
#include "framework/EnumNames.h"

#include <algorithm>

#include "framework/TextUtil.h"

namespace PlexaGames {

bool EnumInfo::CanName(std::int64_t value) const {
    if (!isFlagSet) return std::ranges::find(members, value, &EnumMember::value) != members.end();
    // Collects the bits that whole members cover. With members 1, 2 and 4, the value 5 is covered,
    // but 9 leaves bit 8 over and is written as a number.
    std::int64_t named = 0;
    for (const EnumMember& member : members) {
        if ((member.value & value) == member.value) named |= member.value;
    }
    return named == value;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    if (!CanName(value)) return std::to_string(value);
    std::string names;
    for (const EnumMember& member : members) {
        // A member of value 0 would otherwise pass the mask test for every value and appear in
        // each flag text.
        const bool isSet = member.value != 0 && (member.value & value) == member.value;
        if (isFlagSet ? !isSet : member.value != value) continue;
        if (!names.empty()) names += ',';
        names += member.name;
    }
    return names;
}

const EnumMember* EnumInfo::Find(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &EnumMember::name);
    return member == members.end() ? nullptr : &*member;
}

const EnumMember* EnumInfo::FindIgnoringCase(std::string_view name) const {
    // Names that differ only in case resolve to the one with the lowest value, as members are in
    // ascending order.
    const auto member = std::ranges::find(members, ToLower(name), [](const EnumMember& m) { return ToLower(m.name); });
    return member == members.end() ? nullptr : &*member;
}

}  // namespace PlexaGames
