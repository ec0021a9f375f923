/*
 * Guards the interconnector's type and clones both its power ranges.
 */
#include "entities/definitions/SwedenDefinition.h"

namespace Corvane::Data {

void SwedenDefinition::SetType(EntityType type) {
    // A type without SWEDEN is ignored, and the record keeps the one it had.
    if (EntityTypeHelper::IsType(type, EntityType::SWEDEN)) _type = type;
}

std::shared_ptr<IGameEntityDefinition> SwedenDefinition::Clone() const {
    auto copy = std::make_shared<SwedenDefinition>();
    CopyConsumptionTo(*copy);
    CopyProductionTo(*copy);
    CloneInTo(*copy);
    return copy;
}

}  // namespace Corvane::Data
