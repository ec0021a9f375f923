/*
 * Redraws the weather at a steady interval while the level's update chain runs, and turns it into
 * shares of consumption and production by way of the default data's formulas. A loaded level
 * brings its ranges and gets a first draw at once, before play begins. Playing puts Update on the
 * chain and unloading takes it off.
 */
#include "level/WeatherManager.h"

#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "framework/PlexaTime.h"
#include "level/Level.h"
#include "level/LevelManager.h"

namespace Corvane::Managers {

WeatherManager::WeatherManager() {
    Messenger::AddListener(this, &WeatherManager::OnPlayLevel);
    Messenger::AddListener(this, &WeatherManager::OnLevelLoaded);
    Messenger::AddListener(this, &WeatherManager::OnLevelUnloading);
    Messenger::AddListener(this, &WeatherManager::OnDefaultDataLoaded);
}

void WeatherManager::OnDefaultDataLoaded(const NDefaultDataLoaded& msg) {
    // Arrives only if this manager already listens when LevelManager::LoadDefaults runs.
    formulas = msg.data->weatherFormulas;
}

void WeatherManager::OnLevelLoaded(const NLevelLoaded& msg) {
    currentData = msg.level->startWeather;
    StartSeason();
}

// The play command comes again whenever the player resumes.
void WeatherManager::OnPlayLevel(const NPlayLevel& msg) {
    Event<>& chain = msg.levelManager->OnUpdate;
    if (!chain.Has(this)) chain.Add(this, [this] { Update(); });
}

void WeatherManager::OnLevelUnloading(const NLevelUnloading& msg) {
    msg.levelManager->OnUpdate.Remove(this);
}

void WeatherManager::Update() {
    if (PlexaTime::time() >= nextDraw) StartSeason();
}

void WeatherManager::StartSeason() {
    // Counted from now, so a late frame shifts the rhythm and missed draws are not made up: a draw
    // due at 17 but made at 17.3 puts the next at 22.3.
    nextDraw = PlexaTime::time() + seasonDuration;
    UpdateWeather();
}

void WeatherManager::SetWeather(const WeatherControllData& ranges) {
    currentData = ranges;
    UpdateWeather();
}

void WeatherManager::UpdateWeather() {
    currentWeather.Reset(currentData);
    // The pointer leads to the one object that every draw overwrites, so it shows the newest
    // weather.
    Messenger::Dispatch(NWeatherUpdated{&currentWeather});
}

void WeatherManager::UpdateConsumer(IConsumer& consumer) const {
    if (consumer.Data().UseWeather()) consumer.Data().SetConsumptionPercentage(CurrentConsumprion());
}

void WeatherManager::UpdateProducer(IProducer& producer) const {
    ProducerDefinition& plant = producer.Data();
    const EntityType source = EntityTypeHelper::GetProductionType(plant.Type());
    if (source == EntityType::SUN) plant.SetProductionPercentage(CurrentSunProduction());
    if (source == EntityType::WIND) plant.SetProductionPercentage(CurrentWindProduction());
}

}  // namespace Corvane::Managers
