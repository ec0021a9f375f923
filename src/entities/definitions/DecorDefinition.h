#pragma once

#include "entities/definitions/IGameEntityDefinition.h"

namespace Corvane::Data {

// The record of a forest or a mountain. It has no part in the circuit and only takes up cells.
class DecorDefinition final : public IGameEntityDefinition {
public:
    DecorDefinition() : IGameEntityDefinition(EntityType::DECOR) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;

    template <class Fields> friend void Describe(Fields& fields, DecorDefinition& record) {
        record.DescribeShared(fields);
    }
};

}  // namespace Corvane::Data
