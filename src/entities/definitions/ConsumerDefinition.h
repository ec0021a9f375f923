#pragma once

#include "engine/scene/Event.h"
#include "entities/definitions/ICircuitEntityDefinition.h"
#include "entities/definitions/PowerRange.h"

namespace Corvane::Data {

// The record of a house. Its setting moves in whole percent, its demand in tenths.
class ConsumerDefinition final : public ICircuitEntityDefinition {
public:
    ConsumerDefinition() : ICircuitEntityDefinition(EntityType::CONSUMER) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;

    float ConsumptionPercentage() const { return _consumption.setting; }
    void SetConsumptionPercentage(float value);
    float MinConsumption() const { return _consumption.min; }
    void SetMinConsumption(float value);
    float MaxConsumption() const { return _consumption.max; }
    void SetMaxConsumption(float value);
    float Consumption() const;

    // Whether the temperature turns the setting.
    bool UseWeather() const { return _useWeather; }
    void SetUseWeather(bool use) { _useWeather = use; }

    // Raised by every write of the setting or the range, changed or not.
    Event<> OnConsumptionChanged;

    template <class Fields> friend void Describe(Fields& fields, ConsumerDefinition& record) {
        record.DescribeShared(fields);
        fields("_consumptionPercentage", record._consumption.setting);
        fields("_minConsumption", record._consumption.min);
        fields("_maxConsumption", record._consumption.max);
        fields("_useWeather", record._useWeather);
    }

private:
    PowerRange _consumption;
    bool _useWeather = false;
};

}  // namespace Corvane::Data
