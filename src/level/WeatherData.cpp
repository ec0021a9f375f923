/*
 * Ties the weather ranges to their JSON keys and draws a weather from them.
 */
#include "level/WeatherData.h"

#include "engine/math/Random.h"
#include "framework/json/Json.h"

namespace Corvane::Data {

void WeatherControllData::Describe(PlexaGames::JsonFields& fields) {
    fields("minTemperature", minTemperature);
    fields("maxTemperature", maxTemperature);
    fields("minSun", minSun);
    fields("maxSun", maxSun);
    fields("minWind", minWind);
    fields("maxWind", maxWind);
}

// The three draws are independent and keep nothing of the former weather. Equal bounds, like the
// default sun of 20 to 20, give a fixed value.
void WeatherData::Reset(const WeatherControllData& ranges) {
    temperature = Engine::Random::Range(ranges.minTemperature, ranges.maxTemperature);
    sun = Engine::Random::Range(ranges.minSun, ranges.maxSun);
    wind = Engine::Random::Range(ranges.minWind, ranges.maxWind);
}

}  // namespace Corvane::Data
