#include "entities/definitions/ConsumerDefinition.h"

namespace Corvane::Data {

void ConsumerDefinition::SetType(EntityType type) {
    _type = EntityTypeHelper::SetBaseType(type, EntityType::CONSUMER);
}

std::shared_ptr<IGameEntityDefinition> ConsumerDefinition::Clone() const {
    auto copy = std::make_shared<ConsumerDefinition>();
    copy->SetMaxConsumption(MaxConsumption());
    copy->SetMinConsumption(MinConsumption());
    copy->SetConsumptionPercentage(ConsumptionPercentage());
    copy->_useWeather = _useWeather;
    CloneInTo(*copy);
    return copy;
}

void ConsumerDefinition::SetConsumptionPercentage(float value) {
    _consumption.SetInWholePercent(value);
    OnConsumptionChanged();
}

void ConsumerDefinition::SetMinConsumption(float value) {
    _consumption.SetMin(value);
    OnConsumptionChanged();
}

void ConsumerDefinition::SetMaxConsumption(float value) {
    _consumption.SetMax(value);
    OnConsumptionChanged();
}

float ConsumerDefinition::Consumption() const {
    constexpr float step = 0.1f;
    return On() ? std::nearbyint(_consumption.Value() / step) * step : 0;
}

}  // namespace Corvane::Data
