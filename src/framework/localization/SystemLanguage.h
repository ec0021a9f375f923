#pragma once

#include <string_view>

namespace PlexaGames {

// Stored by name in the settings, the manifest and the default data.
// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

// From a two-letter code such as "en" or "nb".
SystemLanguage LanguageOfLocale(std::string_view code);
// Ignores case; Unknown for a text that names none.
SystemLanguage LanguageNamed(std::string_view name);
SystemLanguage DeviceLanguage();

}  // namespace PlexaGames
