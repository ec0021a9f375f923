#pragma once

#include "framework/Point.h"
#include "level/WeatherData.h"
#include "level/events/EventBase.h"
#include "level/events/GetEntityHelper.h"
#include "messages/Enums.h"

#include <string>

// Events that do one thing at once. One whose cell holds nothing of the right kind does nothing.
namespace Assets::Scripts::EventSystem::Events {

// Writes a line to the log.
struct DebugEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    std::string text;
};

// Stops or starts the game clock.
struct SetPausedEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    bool paused = false;
};

// Shows or hides the build button of one kind of stock.
struct ToggleCableButtonEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    CurrencyType type{};
    bool hide = false;
};

// Turns the interconnector.
struct UpdateSwedenValuesEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    Point coord;
    float value = 0;  // From -1, drawing all it can, to 1, feeding all it can.
};

// Gives a house another range of demand.
struct SetConsumptionEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    Point tile;
    float minConsumption = 0;
    float maxConsumption = 0;
};

// Changes the weather for the rest of the level.
struct WeatherEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    WeatherControllData weatherData;
};

// Puts a happy face over some entity.
struct NotificationAtEntityEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    GetEntityHelper::SelectionMode mode{};
    EntityType filter{};
};

}  // namespace Assets::Scripts::EventSystem::Events
