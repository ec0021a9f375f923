#pragma once

#include "entities/definitions/ICircuitEntityDefinition.h"

namespace Corvane::Data {

// The record of a transformer: a junction where towers of any size can meet.
class TransformerDefinition final : public ICircuitEntityDefinition {
public:
    TransformerDefinition() : ICircuitEntityDefinition(EntityType::TRANSFORMER) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;

    template <class Fields> friend void Describe(Fields& fields, TransformerDefinition& record) {
        record.DescribeShared(fields);
    }
};

}  // namespace Corvane::Data
