#pragma once

#include "engine/scene/Event.h"
#include "framework/localization/LocalizationCache.h"
#include "framework/localization/Locals.h"

#include <optional>

namespace PlexaGames {

// Keeps the texts of the current language, and hands the new ones to their subscribers when it changes. The game
// talks to it through Loc.
class Localization {
public:
    using IdValidator = std::function<bool(int id)>;
    using TextLoader = std::function<std::string(const std::string& text)>;
    using SwitchCallback = std::function<void(const LanguageDefinition&)>;

    // The run's one instance, which is Loc's.
    static Localization& Create();

    explicit Localization(std::string resourceFolder = "Localization") : localizationDir(std::move(resourceFolder)) {}

    // A language that the manifest lacks is logged and changes nothing. A missing or malformed file throws.
    Localization& Load(SystemLanguage language);
    Localization& LoadManifest();
    // Offers every cached text to the unloaders.
    void UnloadCache();

    const std::string& Text(int id);
    Localization& Get(int id, const DelegateId& subscriber, const TextCallback& callback);
    Localization& Forget(int id, const auto& subscriber) {
        cache.RemoveCallback(id, subscriber);
        return *this;
    }

    const std::vector<LanguageDefinition>& GetLanguages() { return Manifest().languages; }
    bool HasLanguage(SystemLanguage language) { return Manifest().GetDefinition(language) != nullptr; }
    // One of GetLanguages; null before the first load.
    const LanguageDefinition* currentLanguage() const { return curLanguage; }

    Localization& OnSwitch(const Engine::Owner* owner, SwitchCallback callback);
    // The first loader that accepts an id turns the file's text into the one that is kept.
    Localization& OnLoad(IdValidator validator, TextLoader loader);
    Localization& OnUnload(IdValidator validator, TextCallback unloader);

private:
    struct LocalsLoader {
        IdValidator validateID;
        TextLoader load;
    };
    struct LocalsUnloader {
        IdValidator validateID;
        TextCallback unload;
    };

    const LocalizationManifest& Manifest() { return *LoadManifest().manifest; }
    std::string ReadFile(std::string_view file) const;
    std::string Prepare(int id, std::string_view storedText) const;

    std::string localizationDir;
    std::optional<LocalizationManifest> manifest;
    const LanguageDefinition* curLanguage = nullptr;
    LocalizationCache cache;
    std::vector<LocalsLoader> loaders;
    std::vector<LocalsUnloader> unloaders;
    Engine::Event<const LanguageDefinition&> switches;
};

}  // namespace PlexaGames
