/*
 * Keeps a tower's record on the CABLE base kind and adds its two load limits to the shared copying
 * and filling of defaults.
 */
#include "entities/definitions/CableDefinition.h"

namespace Corvane::Data {

void CableDefinition::SetType(EntityType type) {
    _type = EntityTypeHelper::SetBaseType(type, EntityType::CABLE);
}

std::shared_ptr<IGameEntityDefinition> CableDefinition::Clone() const {
    auto copy = std::make_shared<CableDefinition>();
    copy->maxCapacity = maxCapacity;
    copy->overloadDuration = overloadDuration;
    CloneInTo(*copy);
    return copy;
}

// Only the duration is completed: a stored 0 with a prototype's 4 becomes 4, while a stored 2
// stays.
void CableDefinition::FillDefaultValues(const IGameEntityDefinition& def) {
    ICircuitEntityDefinition::FillDefaultValues(def);
    const auto* prototype = dynamic_cast<const CableDefinition*>(&def);
    if (prototype && overloadDuration == 0) overloadDuration = prototype->overloadDuration;
}

}  // namespace Corvane::Data
