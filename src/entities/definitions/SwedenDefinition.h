#pragma once

#include "entities/definitions/ConsumptionSettings.h"
#include "entities/definitions/ICircuitEntityDefinition.h"
#include "entities/definitions/ProductionSettings.h"

namespace Corvane::Data {

// The record of the interconnector: a producer and a consumer in one, whose type says which it is just now.
class SwedenDefinition final : public ICircuitEntityDefinition, public ConsumptionSettings, public ProductionSettings {
public:
    SwedenDefinition()
        : ICircuitEntityDefinition(EntityType::SWEDEN), ConsumptionSettings(PowerRange::Steps::Smooth),
          ProductionSettings(PowerRange::Steps::Smooth) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;

    float Production() const { return On() ? PotentialProduction() : 0; }
    float Consumption() const { return On() ? PotentialConsumption() : 0; }

    template <class Fields> friend void Describe(Fields& fields, SwedenDefinition& record) {
        record.DescribeShared(fields);
        record.DescribeConsumption(fields);
        record.DescribeProduction(fields);
    }
};

}  // namespace Corvane::Data
