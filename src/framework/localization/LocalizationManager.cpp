#include "framework/localization/LocalizationManager.h"

#include "engine/platform/Settings.h"
#include "engine/scene/PerRun.h"
#include "framework/ResourceManager.h"
#include "framework/localization/Loc.h"

namespace Corvane::Managers {

using namespace PlexaGames;

LocalizationManager& LocalizationManager::Create() {
    return Engine::PerRun<LocalizationManager>();
}

LocalizationManager::LocalizationManager() {
    const auto namesSprite = [](int id) { return id < firstTextId; };
    Localization::Create().OnLoad(namesSprite, [](const std::string& spriteName) {
        ResourceManager::LoadSprite(spriteName);
        return spriteName;
    });
    LoadDefaultLanguage();
}

// A stored language that this version lacks must not leave the game without texts.
void LocalizationManager::LoadDefaultLanguage() {
    const SystemLanguage stored = LanguageNamed(Engine::Settings::GetString(Loc::settingsKey));
    for (const SystemLanguage language : {stored, DeviceLanguage()})
        if (Loc::instance().HasLanguage(language)) return Loc::Load(language);
    Loc::Load(SystemLanguage::English);
}

}  // namespace Corvane::Managers
