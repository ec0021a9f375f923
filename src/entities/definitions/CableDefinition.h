#pragma once

#include "entities/definitions/ICircuitEntityDefinition.h"

namespace Corvane::Data {

// The record of a cable tower.
class CableDefinition final : public ICircuitEntityDefinition {
public:
    CableDefinition() : ICircuitEntityDefinition(EntityType::CABLE) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;
    void FillDefaultValues(const IGameEntityDefinition& def) override;

    // The mean current above which the tower is overloaded.
    float maxCapacity = 30.03f;
    // Seconds of overload until it trips. A level stores 0 for "as long as the prototype".
    float overloadDuration = 0;

    template <class Fields> friend void Describe(Fields& fields, CableDefinition& record) {
        record.DescribeShared(fields);
        fields("maxCapacity", record.maxCapacity);
        fields("overloadDuration", record.overloadDuration);
    }
};

}  // namespace Corvane::Data
