#pragma once

#include "framework/localization/Locals.h"

#include <filesystem>
#include <optional>

namespace PlexaGames {

// Reads, writes and checks the language files of a folder, for those who edit them.
class LocalizationHelper {
public:
    static constexpr std::string_view manifestFile = "manifest.json";

    // Works on the game's own files.
    LocalizationHelper();
    explicit LocalizationHelper(std::filesystem::path localizationFolder) : folder(std::move(localizationFolder)) {}

    // Empty when there is none.
    LocalizationManifest ReadManifest() const;
    bool WriteManifest(const LocalizationManifest& manifest) const;

    // Files that are missing or empty are left out.
    std::optional<Locals> GetLocals(const LanguageDefinition& definition) const;
    std::vector<Locals> GetLocals(const std::vector<LanguageDefinition>& definitions) const;
    bool WriteLocals(const Locals& locals, std::string_view file) const;

    // The ids that some of the files lack, in order, each as often as it occurs.
    static std::vector<int> GetOrphanIDs(const std::vector<Locals>& locals);
    // Whether all languages have the same ids.
    bool Validate() const;

private:
    std::filesystem::path folder;
};

}  // namespace PlexaGames
