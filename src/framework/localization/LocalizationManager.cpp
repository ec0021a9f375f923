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

// A stored language that this version lacks must not leave the game without texts. It stays the player's choice all
// the same, for a version that has it: only a first start stores the language that it found.
void LocalizationManager::LoadDefaultLanguage() {
    const SystemLanguage stored = LanguageNamed(Engine::Settings::GetString(Loc::settingsKey));
    if (Loc::instance().HasLanguage(stored)) return Loc::Load(stored);
    const SystemLanguage found =
        Loc::instance().HasLanguage(DeviceLanguage()) ? DeviceLanguage() : SystemLanguage::English;
    if (Engine::Settings::HasKey(Loc::settingsKey)) {
        Loc::instance().Load(found);
    } else {
        Loc::Load(found);
    }
}

}  // namespace Corvane::Managers
