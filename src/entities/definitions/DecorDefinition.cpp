#include "entities/definitions/DecorDefinition.h"

namespace Corvane::Data {

void DecorDefinition::SetType(EntityType type) {
    _type = EntityTypeHelper::SetBaseType(type, EntityType::DECOR);
}

std::shared_ptr<IGameEntityDefinition> DecorDefinition::Clone() const {
    auto copy = std::make_shared<DecorDefinition>();
    CloneInTo(*copy);
    // A copy of decoration starts unturned, and without the name of its kind.
    copy->SetRotation(0);
    copy->SetLocalizedGeneralizedName(0);
    return copy;
}

}  // namespace Corvane::Data
