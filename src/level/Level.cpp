/*
 * Maps a level and its settings to and from JSON, builds the editor's default level and looks up
 * stock. One Describe serves both directions, and Required makes reading fail when a vital member
 * is missing or invalid. Level describes its own members, while the settings and each stock name
 * theirs separately.
 */
#include "level/Level.h"

#include "engine/math/Random.h"
#include "entities/definitions/IGameEntityDefinition.h"
#include "framework/json/SerializationUtil.h"
#include "level/events/MessageTrigger.h"
#include "simulation/Grid.h"

namespace Corvane::Data {

namespace {

// For a member without which there is no level.
template <class T> void Required(JsonFields& fields, const std::string& key, T& member) {
    // Writing needs no check, so the member is passed on like any other.
    if (!fields.IsReading()) return fields(key, member);
    std::optional<T> read;
    if (!fields.ReadOnly(key, read) || !read) throw JsonError("It has no valid \"" + key + "\"");
    // Assigned only after a successful read, so a failure leaves the member as it was.
    member = std::move(*read);
}

}  // namespace

void Currency::Describe(JsonFields& fields) {
    fields("type", type);
    fields("_amount", _amount);
}

void GenericLevelData::Describe(JsonFields& fields) {
    // Without this list there would be nothing to spend from, so reading stops here instead of
    // going on with an empty one.
    Required(fields, "currencies", currencies);
    fields("cameraBoundsRadius", cameraBoundsRadius);
    fields("cameraPosition", cameraPosition);
    fields("environmentPrefab", environmentPrefab);
    fields("tutorialPrefab", tutorialPrefab);
    fields("perfectProgressTime", perfectProgressTime);
    fields("threeStarTime", threeStarTime);
    fields("twoStarTime", twoStarTime);
    fields("maximumScore", maximumScore);
    fields("localizedLevelName", localizedLevelName);
    fields("localizedLevelDesc", localizedLevelDesc);
    fields("showOpinions", showOpinions);
    fields("tested", tested);
    fields("resourcesPenalty", resourcesPenalty);
    fields("maximumPenalty", maximumPenalty);
    fields("minimumScore", minimumScore);
    fields("randomLookValueSun", randomLookValueSun);
    fields("randomLookValueTemperature", randomLookValueTemperature);
}

void Level::Describe(JsonFields& fields) {
    fields("tested", tested);
    Required(fields, "levelData", levelData);
    fields("startWeather", startWeather);
    Required(fields, "grid", grid);
    fields("stage", stage);
    fields("timeLine", timeLine);
    fields("events", events);
}

std::string Level::ToJson() const {
    return SerializationUtil::Serialize(*this);
}

std::shared_ptr<Level> Level::GetDefaultLevel() {
    using enum CurrencyType;
    auto level = std::make_shared<Level>();
    level->fileName = "Default";
    level->grid = std::make_shared<Grid>(16, 16, 1, 1, 2, 2);

    GenericLevelData& settings = level->levelData;
    // Kinds with an amount of 0 are listed too, because an update to an unlisted kind is ignored.
    // Leaving one out would keep the editor from ever raising its budget.
    settings.currencies = {{WORKER, 10},
                           {TRANSFORMER, 0},
                           {TRANSMISSION_TOWER_SMALL, 0},
                           {TRANSMISSION_TOWER_MEDIUM, 0},
                           {TRANSMISSION_TOWER_LARGE, 0}};
    settings.cameraBoundsRadius = 20;
    settings.environmentPrefab = "environment_Default";
    settings.perfectProgressTime = 10;
    // Drawn anew on each call, so two default levels can differ in these two values.
    settings.randomLookValueSun = Random::Range(0.0f, 100.0f);
    settings.randomLookValueTemperature = Random::Range(-20.0f, 20.0f);
    return level;
}

// The pointer leads into the level's own list, so changes through it are changes to the level. It
// must not be kept across anything that adds or removes stocks, since the vector may move its
// elements. If a kind is listed twice, the later entry is never reached.
Currency* Level::FindCurrency(CurrencyType type) {
    const auto found = std::ranges::find(levelData.currencies, type, &Currency::type);
    return found == levelData.currencies.end() ? nullptr : &*found;
}

// Gives 0 both for a kind that is not listed and for one that has run out; FindCurrency tells the
// two apart.
int Level::GetCurrencyValue(CurrencyType type) const {
    const auto found = std::ranges::find(levelData.currencies, type, &Currency::type);
    return found == levelData.currencies.end() ? 0 : found->Amount();
}

}  // namespace Corvane::Data
