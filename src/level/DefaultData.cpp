/*
 * Ties the global settings, the weather curves and the entity prototypes to their names in JSON.
 * The curves have a description of their own, since they form a nested object within the settings.
 */
#include "level/DefaultData.h"

#include "entities/definitions/IGameEntityDefinition.h"
#include "framework/json/Json.h"

namespace Corvane::Data {

void WeatherFormulas::Describe(JsonFields& fields) {
    fields("ConsumptionByTemperature", ConsumptionByTemperature);
    fields("ProductionBySunEnergy", ProductionBySunEnergy);
    fields("ProductionByWindSpeed", ProductionByWindSpeed);
}

void DefaultData::Describe(JsonFields& fields) {
    // The quoted names are the stored format: renaming one would lose touch with existing data.
    fields("enableSocialServices", enableSocialServices);
    fields("unlockLevelsWithProgression", unlockLevelsWithProgression);
    fields("languageOverride", languageOverride);
    fields("playableLevelsCap", playableLevelsCap);
    fields("returnToMenuSeconds", returnToMenuSeconds);
    fields("poolSize", poolSize);
    fields("weatherFormulas", weatherFormulas);
    fields("entities", entities);
}

}  // namespace Corvane::Data
