#pragma once

#include "entities/definitions/ConsumptionSettings.h"
#include "entities/definitions/ICircuitEntityDefinition.h"

namespace Corvane::Data {

// The record of a house. Its setting moves in whole percent, its demand in tenths.
class ConsumerDefinition final : public ICircuitEntityDefinition, public ConsumptionSettings {
public:
    ConsumerDefinition()
        : ICircuitEntityDefinition(EntityType::CONSUMER), ConsumptionSettings(PowerRange::Steps::WholePercent) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;

    float Consumption() const;

    template <class Fields> friend void Describe(Fields& fields, ConsumerDefinition& record) {
        record.DescribeShared(fields);
        record.DescribeConsumption(fields);
    }
};

}  // namespace Corvane::Data
