/*
 * Keeps a plant's record on the PRODUCER base kind, and clones the production settings along with
 * the shared circuit fields.
 */
#include "entities/definitions/ProducerDefinition.h"

namespace Corvane::Data {

void ProducerDefinition::SetType(EntityType type) {
    _type = EntityTypeHelper::SetBaseType(type, EntityType::PRODUCER);
}

std::shared_ptr<IGameEntityDefinition> ProducerDefinition::Clone() const {
    auto copy = std::make_shared<ProducerDefinition>();
    CopyProductionTo(*copy);
    CloneInTo(*copy);
    return copy;
}

}  // namespace Corvane::Data
