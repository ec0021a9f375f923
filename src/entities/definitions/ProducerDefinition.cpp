#include "entities/definitions/ProducerDefinition.h"

namespace Corvane::Data {

void ProducerDefinition::SetType(EntityType type) {
    _type = EntityTypeHelper::SetBaseType(type, EntityType::PRODUCER);
}

std::shared_ptr<IGameEntityDefinition> ProducerDefinition::Clone() const {
    auto copy = std::make_shared<ProducerDefinition>();
    copy->SetMaxProduction(MaxProduction());
    copy->SetMinProduction(MinProduction());
    copy->SetProductionPercentage(ProductionPercentage());
    copy->_userEditable = _userEditable;
    CloneInTo(*copy);
    return copy;
}

void ProducerDefinition::SetProductionPercentage(float value) {
    _production.SetInWholePercent(value);
    OnProductionChanged();
}

void ProducerDefinition::SetMinProduction(float value) {
    _production.SetMin(value);
    OnProductionChanged();
}

void ProducerDefinition::SetMaxProduction(float value) {
    _production.SetMax(value);
    OnProductionChanged();
}

}  // namespace Corvane::Data
