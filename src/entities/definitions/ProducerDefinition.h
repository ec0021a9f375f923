/*
 * Joins the switch of a circuit record with a production range, so that output depends on both.
 */
#pragma once

#include "entities/definitions/ICircuitEntityDefinition.h"
#include "entities/definitions/ProductionSettings.h"

namespace Corvane::Data {

// The record of a power plant. Its setting moves in whole percent.
class ProducerDefinition final : public ICircuitEntityDefinition, public ProductionSettings {
public:
    ProducerDefinition()
        : ICircuitEntityDefinition(EntityType::PRODUCER), ProductionSettings(PowerRange::Steps::WholePercent) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;

    // Switching off leaves the setting alone: a range of 10 to 30 at 0.5 gives 20 when on, 0 when
    // off, and 20 again afterwards.
    float Production() const { return On() ? PotentialProduction() : 0; }

    template <class Fields> friend void Describe(Fields& fields, ProducerDefinition& record) {
        record.DescribeShared(fields);
        record.DescribeProduction(fields);
    }
};

}  // namespace Corvane::Data
