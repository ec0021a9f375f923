/*
 * Turns two kinds of text into a SystemLanguage: locale codes through a fixed table, and the names
 * of the enum's own members through its reflected info. Text that matches nothing gives Unknown
 * instead of an error, which callers can then look up in the manifest like any other language.
 */
#include "framework/localization/SystemLanguage.h"

#include "engine/platform/Application.h"
#include "framework/EnumNames.h"

namespace PlexaGames {

SystemLanguage LanguageOfLocale(std::string_view code) {
    using enum SystemLanguage;
    // Several codes may share a language: nb, nn and no all give Norwegian. No code leads to
    // ChineseSimplified or ChineseTraditional; zh gives plain Chinese.
    constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
        {"af", Afrikaans},  {"ar", Arabic},    {"eu", Basque},    {"be", Belarusian},    {"bg", Bulgarian},
        {"ca", Catalan},    {"zh", Chinese},   {"cs", Czech},     {"da", Danish},        {"nl", Dutch},
        {"en", English},    {"et", Estonian},  {"fo", Faroese},   {"fi", Finnish},       {"fr", French},
        {"de", German},     {"el", Greek},     {"he", Hebrew},    {"hu", Hungarian},     {"is", Icelandic},
        {"id", Indonesian}, {"it", Italian},   {"ja", Japanese},  {"ko", Korean},        {"lv", Latvian},
        {"lt", Lithuanian}, {"nb", Norwegian}, {"nn", Norwegian}, {"no", Norwegian},     {"pl", Polish},
        {"pt", Portuguese}, {"ro", Romanian},  {"ru", Russian},   {"sr", SerboCroatian}, {"hr", SerboCroatian},
        {"sk", Slovak},     {"sl", Slovenian}, {"es", Spanish},   {"sv", Swedish},       {"th", Thai},
        {"tr", Turkish},    {"uk", Ukrainian}, {"vi", Vietnamese}};
    // The whole code must match, case included, so "EN" and "en-US" both give Unknown.
    for (const auto& [known, language] : codes)
        if (known == code) return language;
    return Unknown;
}

SystemLanguage LanguageNamed(std::string_view name) {
    const EnumMember* member = InfoOfEnum<SystemLanguage>().FindIgnoringCase(name);
    return member ? SystemLanguage(member->value) : SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    return LanguageOfLocale(Engine::Application::Get().GetHost().Locale());
}

}  // namespace PlexaGames
