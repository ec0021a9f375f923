#pragma once

#include "entities/behaviours/JunctionBehaviour.h"
#include "entities/definitions/TransformerDefinition.h"

namespace Corvane::Behaviours::Entities {

// A transformer: a junction of up to four lines that never overloads.
class TransformerBehaviour final : public JunctionBehaviour {
public:
    TransformerDefinition& Data() const { return static_cast<TransformerDefinition&>(IGameEntityBehaviour::Data()); }
    void SetData(std::shared_ptr<TransformerDefinition> data) { Adopt(std::move(data)); }

    // For a wire drawer: the line that runs through the transformer, beside those that end on its sides.
    LineData* Line = nullptr;
};

}  // namespace Corvane::Behaviours::Entities
