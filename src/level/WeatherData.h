#pragma once

#include "framework/json/JsonForward.h"

namespace Corvane::Data {

// The ranges within which the weather is drawn.
struct WeatherControllData {
    float minTemperature = 0;
    float maxTemperature = 0;
    float minSun = 20;
    float maxSun = 20;
    float minWind = 5;
    float maxWind = 5;

    void Describe(PlexaGames::JsonFields& fields);
};

// The weather of the moment.
struct WeatherData {
    WeatherData() = default;
    explicit WeatherData(const WeatherControllData& ranges) { Reset(ranges); }

    // Draws all three values anew.
    void Reset(const WeatherControllData& ranges);

    float temperature = 0;
    float sun = 0;
    float wind = 0;
};

}  // namespace Corvane::Data
