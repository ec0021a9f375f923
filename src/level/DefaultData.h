#pragma once

#include "engine/math/Curve.h"
#include "framework/json/JsonForward.h"
#include "framework/localization/SystemLanguage.h"
#include "messages/Forward.h"

#include <memory>
#include <vector>

namespace Corvane::Data {

// What the weather does to demand and production. Each curve gives a share from 0 to 1.
struct WeatherFormulas {
    Curve ConsumptionByTemperature;
    Curve ProductionBySunEnergy;
    Curve ProductionByWindSpeed;

    void Describe(JsonFields& fields);
};

// The game's global settings and the prototype of every kind of entity, read once at start.
struct DefaultData {
    bool enableSocialServices = false;
    // Whether groups of levels have to be opened with stars.
    bool unlockLevelsWithProgression = false;
    // Any language but Unknown replaces the player's choice.
    SystemLanguage languageOverride = SystemLanguage::Unknown;
    // How many of the built-in levels are offered; 0 or less for all.
    int playableLevelsCap = 0;
    // How long a level may lie untouched; 0 or less for ever.
    float returnToMenuSeconds = 0;
    int poolSize = 0;
    WeatherFormulas weatherFormulas;
    std::vector<std::shared_ptr<IGameEntityDefinition>> entities;

    void Describe(JsonFields& fields);
};

}  // namespace Corvane::Data
