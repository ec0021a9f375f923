#pragma once

#include "framework/EnumNames.h"

#include <charconv>
#include <map>
#include <optional>

namespace Plexa {

struct SettingValue {
    std::string setting;
    std::string value;
};

// Texts that a build may supply by name, as the registered resource "BuildSettings".
struct BuildSettings {
    // Null when the build has none.
    static const BuildSettings* instance();
    static const std::map<std::string, std::string>& Settings();

    std::map<std::string, std::string> settings;
};

// Reads such texts as values.
class BuildShared {
public:
    // The type's default when the text is no such value.
    template <class T> static T ParseStringTo(std::string_view text) {
        T parsed{};
        return ParseStringTo(text, parsed) ? parsed : T{};
    }

    template <class T> static bool ParseStringTo(std::string_view text, T& parsed) {
        if constexpr (std::is_same_v<T, bool>) {
            return ParseSwitch(text, parsed);
        } else if constexpr (std::is_enum_v<T>) {
            return EnumTryParse(text, false, parsed) ||
                   Refuse("Could not parse enum " + std::string(text) + " to ", PlexaGames::Reflection::TypeName<T>());
        } else if constexpr (std::is_arithmetic_v<T>) {
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            return error == std::errc() && end == text.data() + text.size();
        } else if constexpr (std::is_same_v<T, std::string>) {
            parsed = text;
            return true;
        } else {
            return Refuse("Cannot convert from string to ", PlexaGames::Reflection::TypeName<T>());
        }
    }

    template <class E> static bool EnumTryParse(std::string_view text, bool caseSensitive, E& value) {
        static_assert(std::is_enum_v<E>, "Type parameter must be an enum");
        const PlexaGames::EnumInfo info = PlexaGames::InfoOfEnum<E>();
        const PlexaGames::EnumMember* member = caseSensitive ? info.Find(text) : info.FindIgnoringCase(text);
        if (member) value = E(member->value);
        return member != nullptr;
    }

private:
    static bool ParseSwitch(std::string_view text, bool& parsed);
    // Logs the error and gives false.
    static bool Refuse(std::string why, std::string_view type);
};

}  // namespace Plexa
