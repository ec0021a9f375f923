/*
 * Keeps the record on the TRANSFORMER base kind. A clone needs only the shared circuit fields, as
 * the class adds none.
 */
#include "entities/definitions/TransformerDefinition.h"

namespace Corvane::Data {

void TransformerDefinition::SetType(EntityType type) {
    _type = EntityTypeHelper::SetBaseType(type, EntityType::TRANSFORMER);
}

std::shared_ptr<IGameEntityDefinition> TransformerDefinition::Clone() const {
    auto copy = std::make_shared<TransformerDefinition>();
    CloneInTo(*copy);
    return copy;
}

}  // namespace Corvane::Data
