#include "entities/definitions/SwedenDefinition.h"

namespace Corvane::Data {

void SwedenDefinition::SetType(EntityType type) {
    if (EntityTypeHelper::IsType(type, EntityType::SWEDEN)) _type = type;
}

std::shared_ptr<IGameEntityDefinition> SwedenDefinition::Clone() const {
    auto copy = std::make_shared<SwedenDefinition>();
    copy->SetMaxConsumption(MaxConsumption());
    copy->SetMinConsumption(MinConsumption());
    copy->SetConsumptionPercentage(ConsumptionPercentage());
    copy->_useWeather = _useWeather;
    copy->SetMaxProduction(MaxProduction());
    copy->SetMinProduction(MinProduction());
    copy->SetProductionPercentage(ProductionPercentage());
    copy->_userEditable = _userEditable;
    CloneInTo(*copy);
    return copy;
}

void SwedenDefinition::SetProductionPercentage(float value) {
    _production.Set(value);
    OnProductionChanged();
}

void SwedenDefinition::SetMinProduction(float value) {
    _production.SetMin(value);
    OnProductionChanged();
}

void SwedenDefinition::SetMaxProduction(float value) {
    _production.SetMax(value);
    OnProductionChanged();
}

void SwedenDefinition::SetConsumptionPercentage(float value) {
    _consumption.Set(value);
    OnConsumptionChanged();
}

void SwedenDefinition::SetMinConsumption(float value) {
    _consumption.SetMin(value);
    OnConsumptionChanged();
}

void SwedenDefinition::SetMaxConsumption(float value) {
    _consumption.SetMax(value);
    OnConsumptionChanged();
}

}  // namespace Corvane::Data
