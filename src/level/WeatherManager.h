#pragma once

#include "framework/Messenger.h"
#include "level/DefaultData.h"
#include "level/WeatherData.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

namespace Corvane::Managers {

// Draws the weather every few seconds of play, and knows what it means for sun and wind plants and for the houses
// that heat by it.
class WeatherManager : public Listener {
public:
    WeatherManager();

    // Draws the weather and announces it.
    void UpdateWeather();
    // Replaces the ranges and draws at once, without restarting the rhythm of the draws.
    void SetWeather(const WeatherControllData& ranges);

    // Both leave alone what does not depend on the weather.
    void UpdateConsumer(IConsumer& consumer) const;
    void UpdateProducer(IProducer& producer) const;

    const WeatherData& CurrentWeater() const { return currentWeather; }
    float CurrentTemperature() const { return currentWeather.temperature; }
    float CurrentSun() const { return currentWeather.sun; }
    float CurrentWind() const { return currentWeather.wind; }

    // Shares from 0 to 1.
    float CurrentConsumprion() const { return formulas.ConsumptionByTemperature.Evaluate(CurrentTemperature()); }
    float CurrentSunProduction() const { return formulas.ProductionBySunEnergy.Evaluate(CurrentSun()); }
    float CurrentWindProduction() const { return formulas.ProductionByWindSpeed.Evaluate(CurrentWind()); }

private:
    static constexpr float seasonDuration = 5;

    void OnPlayLevel(const NPlayLevel& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnDefaultDataLoaded(const NDefaultDataLoaded& msg);
    void Update();
    void StartSeason();

    WeatherData currentWeather;
    WeatherControllData currentData;
    WeatherFormulas formulas;
    float nextDraw = 0;  // On the game clock.
};

}  // namespace Corvane::Managers
