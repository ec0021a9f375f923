/*
 * Ties the localization records to their JSON field names and offers small helpers to build and
 * search them. The setters and Add return the record itself, so that calls can be chained. The
 * names given in the Describe methods are the keys in the files, so renaming one cuts it off from
 * the files already written.
 */
#include "framework/localization/Locals.h"

#include "framework/json/Json.h"

namespace PlexaGames {

LanguageDefinition& LanguageDefinition::SetLanguage(SystemLanguage newLanguage) {
    language = newLanguage;
    return *this;
}

LanguageDefinition& LanguageDefinition::SetName(std::string newName) {
    name = std::move(newName);
    return *this;
}

LanguageDefinition& LanguageDefinition::SetFile(std::string newFile) {
    file = std::move(newFile);
    return *this;
}

void LanguageDefinition::Describe(JsonFields& fields) {
    fields("language", language);
    fields("name", name);
    fields("file", file);
}

const LanguageDefinition* LocalizationManifest::GetDefinition(SystemLanguage language) const {
    // The first entry wins if a language is listed twice. The result points into the vector and
    // holds only until that changes.
    const auto found = std::ranges::find(languages, language, &LanguageDefinition::language);
    return found == languages.end() ? nullptr : &*found;
}

void LocalizationManifest::Describe(JsonFields& fields) {
    fields("languages", languages);
}

Locals& Locals::Add(int id, std::string text) {
    strings.try_emplace(id, std::move(text));
    return *this;
}

void Locals::Describe(JsonFields& fields) {
    fields("strings", strings);
    fields("definition", definition);
}

}  // namespace PlexaGames
