/*
 * Holds a house's record to the CONSUMER base kind and rounds its demand.
 */
#include "entities/definitions/ConsumerDefinition.h"

namespace Corvane::Data {

void ConsumerDefinition::SetType(EntityType type) {
    _type = EntityTypeHelper::SetBaseType(type, EntityType::CONSUMER);
}

std::shared_ptr<IGameEntityDefinition> ConsumerDefinition::Clone() const {
    auto copy = std::make_shared<ConsumerDefinition>();
    CopyConsumptionTo(*copy);
    CloneInTo(*copy);
    return copy;
}

// A range of 1 to 2 at 0.37 gives 1.37, which is 13.7 steps, so 14 steps or 1.4.
float ConsumerDefinition::Consumption() const {
    constexpr float step = 0.1f;
    return On() ? std::nearbyint(PotentialConsumption() / step) * step : 0;
}

}  // namespace Corvane::Data
