#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of an `enum class`, read from the compiler so that no table can fall behind its enumeration. Members are
// found when their value is -1 to 63 or a single bit. Stored texts hold these names: renaming a member changes a
// format.
namespace PlexaGames {

struct EnumMember {
    std::string_view name;
    std::int64_t value = 0;
};

// An enumeration that has an `operator|` is a flag set.
template <class E>
concept FlagSet = std::is_enum_v<E> && requires(E flags) {
    { flags | flags } -> std::same_as<E>;
};

struct EnumInfo {
    std::string_view typeName;
    std::span<const EnumMember> members;  // In ascending order of value.
    bool isFlagSet = false;

    // The member's name, or the set flags joined by ",". A value that names cannot express is given as its number.
    std::string NameOf(std::int64_t value) const;
    bool CanName(std::int64_t value) const;
    const EnumMember* Find(std::string_view name) const;
    const EnumMember* FindIgnoringCase(std::string_view name) const;
};

namespace Reflection {

constexpr int consecutiveValues = 65;
constexpr int firstFurtherBit = 6;
constexpr int candidateCount = consecutiveValues + 25;

constexpr std::int64_t Candidate(int index) {
    return index < consecutiveValues ? index - 1 : std::int64_t{1} << (index - consecutiveValues + firstFurtherBit);
}

// The compiler spells a function's name as "... [with T = what we are after]".
constexpr std::string_view TemplateArgument(std::string_view function) {
    function.remove_suffix(1);
    return function.substr(function.find("= ") + 2);
}

template <class T> constexpr auto TypeName() {
    return TemplateArgument(__PRETTY_FUNCTION__);
}

template <auto Value> constexpr auto MemberName() {
    constexpr std::string_view spelling = TemplateArgument(__PRETTY_FUNCTION__);
    constexpr bool isCastNumber = spelling.find_last_of(":)") == spelling.rfind(')');
    return isCastNumber ? std::string_view() : spelling.substr(spelling.rfind(':') + 1);
}

template <class E, int... Index> constexpr auto FindMembers(std::integer_sequence<int, Index...>) {
    const EnumMember candidates[] = {{MemberName<static_cast<E>(Candidate(Index))>(), Candidate(Index)}...};
    std::pair<std::array<EnumMember, candidateCount>, std::size_t> found{};
    for (const EnumMember& member : candidates) {
        const bool fits = static_cast<std::int64_t>(static_cast<E>(member.value)) == member.value;
        if (fits && !member.name.empty()) found.first[found.second++] = member;
    }
    return found;
}

}  // namespace Reflection

template <class E> EnumInfo InfoOfEnum() {
    static constexpr auto found =
        Reflection::FindMembers<E>(std::make_integer_sequence<int, Reflection::candidateCount>());
    return {Reflection::TypeName<E>(), {found.first.data(), found.second}, FlagSet<E>};
}

template <class E> std::string EnumName(E value) {
    return InfoOfEnum<E>().NameOf(static_cast<std::int64_t>(value));
}

}  // namespace PlexaGames
