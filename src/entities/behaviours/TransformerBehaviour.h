#pragma once

#include "entities/behaviours/JunctionBehaviour.h"
#include "entities/definitions/TransformerDefinition.h"

namespace Corvane::Behaviours::Entities {

// A transformer: a junction of up to four lines that never overloads.
class TransformerBehaviour final : public JunctionBehaviour {
public:
    TransformerDefinition& Data() const { return static_cast<TransformerDefinition&>(IGameEntityBehaviour::Data()); }
    void SetData(std::shared_ptr<TransformerDefinition> data) { Adopt(std::move(data)); }
};

}  // namespace Corvane::Behaviours::Entities
