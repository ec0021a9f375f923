#pragma once

#include "level/GenericLevelData.h"
#include "level/WeatherData.h"
#include "level/events/TimeLine.h"
#include "messages/Forward.h"

#include <memory>

namespace Corvane::EventTriggers {
class IMessageTrigger;
}

namespace Corvane::Data {

// One level, as its text stores it and as it is played: the entities on the board work on the records of `stage`, so
// a fresh start reads the text again. Texts are read with LevelCheck::Read.
struct Level : std::enable_shared_from_this<Level> {
    // The editor's empty board.
    static std::shared_ptr<Level> GetDefaultLevel();

    // The first stock of that kind, or none.
    Currency* FindCurrency(CurrencyType type);
    int GetCurrencyValue(CurrencyType type) const;

    // The level's text.
    std::string ToJson() const;
    void Describe(JsonFields& fields);

    // Neither is stored. Only built-in levels and the editor's have a file name.
    std::string fileName;
    bool isLoaded = false;

    bool tested = false;
    GenericLevelData levelData;
    WeatherControllData startWeather;
    std::shared_ptr<Grid> grid;
    std::vector<std::shared_ptr<IGameEntityDefinition>> stage;
    TimeLine timeLine;
    std::vector<std::shared_ptr<IMessageTrigger>> events;
};

}  // namespace Corvane::Data
