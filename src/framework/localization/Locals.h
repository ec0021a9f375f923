#pragma once

#include "framework/json/JsonForward.h"
#include "framework/localization/SystemLanguage.h"

#include <map>
#include <string>
#include <vector>

// The records of the folder "Localization".
namespace PlexaGames {

struct LanguageDefinition {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string name{};  // As the language chooser shows it.
    std::string file{};

    LanguageDefinition& SetLanguage(SystemLanguage newLanguage);
    LanguageDefinition& SetName(std::string newName);
    LanguageDefinition& SetFile(std::string newFile);
    void Describe(JsonFields& fields);
};

// Lists the languages that the game has.
struct LocalizationManifest {
    std::vector<LanguageDefinition> languages;

    const std::vector<LanguageDefinition>& GetDefinitions() const { return languages; }
    const LanguageDefinition* GetDefinition(SystemLanguage language) const;
    void Describe(JsonFields& fields);
};

// One language file: its texts by id.
struct Locals {
    std::map<int, std::string> strings;
    LanguageDefinition definition;

    int Count() const { return int(strings.size()); }
    // An id that has a text keeps it.
    Locals& Add(int id, std::string text);
    const std::map<int, std::string>& localized() const { return strings; }
    void Describe(JsonFields& fields);
};

}  // namespace PlexaGames
