#pragma once

#include "engine/scene/Event.h"
#include "entities/definitions/PowerRange.h"

namespace Corvane::Data {

// The part of a record that a house and the interconnector have in common.
class ConsumptionSettings {
public:
    float ConsumptionPercentage() const { return _consumption.setting; }
    void SetConsumptionPercentage(float value);
    float MinConsumption() const { return _consumption.min; }
    void SetMinConsumption(float value);
    float MaxConsumption() const { return _consumption.max; }
    void SetMaxConsumption(float value);
    float PotentialConsumption() const { return _consumption.Value(); }

    // Whether the temperature turns the setting.
    bool UseWeather() const { return _useWeather; }
    void SetUseWeather(bool use) { _useWeather = use; }

    // Raised by every write of the setting or the range, changed or not.
    Engine::Event<> OnConsumptionChanged;

protected:
    explicit ConsumptionSettings(PowerRange::Steps steps) : _consumption{.steps = steps} {}
    ~ConsumptionSettings() = default;

    // Goes through the setters, which mend what a level stored out of range.
    void CopyConsumptionTo(ConsumptionSettings& copy) const;

    template <class Fields> void DescribeConsumption(Fields& fields) {
        fields("_consumptionPercentage", _consumption.setting);
        fields("_minConsumption", _consumption.min);
        fields("_maxConsumption", _consumption.max);
        fields("_useWeather", _useWeather);
    }

private:
    PowerRange _consumption;
    bool _useWeather = false;
};

}  // namespace Corvane::Data
