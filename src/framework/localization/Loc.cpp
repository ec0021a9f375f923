/*
 * Stores the chosen language by name before loading it, so the choice outlasts a load that throws.
 */
#include "framework/localization/Loc.h"

#include "engine/platform/Settings.h"
#include "framework/EnumNames.h"

namespace PlexaGames {

void Loc::Load(SystemLanguage language) {
    Engine::Settings::SetString(settingsKey, EnumName(language));
    Engine::Settings::Save();
    instance().Load(language);
}

}  // namespace PlexaGames
