/*
 * Works on the language files on disk, whereas Localization reads them as resources. Validate ties
 * the parts together: the manifest names the files, GetLocals reads them and GetOrphanIDs compares
 * their ids. A language whose file is missing or empty takes no part in that comparison.
 */
#include "framework/localization/LocalizationHelper.h"

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "framework/json/SerializationUtil.h"

namespace PlexaGames {

using Engine::Files;

LocalizationHelper::LocalizationHelper() : folder(Engine::Resources::Root() / "Localization") {}

LocalizationManifest LocalizationHelper::ReadManifest() const {
    return SerializationUtil::LoadFile<LocalizationManifest>(folder / manifestFile).value_or(LocalizationManifest{});
}

bool LocalizationHelper::WriteManifest(const LocalizationManifest& manifest) const {
    return Files::Write(folder / manifestFile, SerializationUtil::Serialize(manifest));
}

std::optional<Locals> LocalizationHelper::GetLocals(const LanguageDefinition& definition) const {
    const std::string text = Files::Read(folder / definition.file).value_or("");
    if (text.empty()) return std::nullopt;
    // Only a missing or empty file gives an empty result; malformed text still raises JsonError.
    return SerializationUtil::Deserialize<Locals>(text);
}

std::vector<Locals> LocalizationHelper::GetLocals(const std::vector<LanguageDefinition>& definitions) const {
    std::vector<Locals> all;
    for (const LanguageDefinition& definition : definitions)
        if (auto locals = GetLocals(definition)) all.push_back(std::move(*locals));
    return all;
}

bool LocalizationHelper::WriteLocals(const Locals& locals, std::string_view file) const {
    return Files::Write(folder / file, SerializationUtil::Serialize(locals));
}

std::vector<int> LocalizationHelper::GetOrphanIDs(const std::vector<Locals>& locals) {
    std::map<int, std::size_t> occurrences;
    // Ids are unique within a language, so a count is the number of languages that have the id.
    for (const Locals& language : locals)
        for (const auto& [id, text] : language.strings) ++occurrences[id];
    std::vector<int> orphans;
    // With three languages, an id found in two has the count 2, which is below 3, and is listed
    // twice; one found in all three is skipped.
    for (const auto& [id, count] : occurrences)
        if (count < locals.size()) orphans.insert(orphans.end(), count, id);
    return orphans;
}

bool LocalizationHelper::Validate() const {
    return GetOrphanIDs(GetLocals(ReadManifest().languages)).empty();
}

}  // namespace PlexaGames
