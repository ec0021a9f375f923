/*
 * Maps one signed setting onto separate production and consumption percentages, and switches the
 * entity's type and circuit role to match. The source and the load are held separately, and both
 * are dropped when the object is disabled.
 */
#include "entities/behaviours/SwedenBehaviour.h"

#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "simulation/circuit/Current.h"
#include "simulation/circuit/Resistor.h"

namespace Corvane::Behaviours::Entities {

void SwedenBehaviour::SetData(std::shared_ptr<SwedenDefinition> data) {
    if (SharedData()) Data().OnConsumptionChanged.Remove(this);
    Adopt(std::move(data));
    Data().OnConsumptionChanged.Add(this, [this] { NotifyConsumptionChanged(); });
}

void SwedenBehaviour::NotifyConsumptionChanged() {
    Messenger::Dispatch(NConsumptionChanged{.consumption = Data().Consumption()});
}

float SwedenBehaviour::ProdConsValue() const {
    // Production is checked first, so consumption counts only while production is 0.
    if (Data().ProductionPercentage() > 0) return Data().ProductionPercentage();
    return Data().ConsumptionPercentage() > 0 ? -Data().ConsumptionPercentage() : 0;
}

void SwedenBehaviour::SetProdConsValue(float value) {
    // A value of -0.4 sets production to 0 and consumption to 0.4, then selects the consuming
    // type. Both percentages are written before the toggle message goes out.
    Data().SetProductionPercentage(std::max(value, 0.0f));
    Data().SetConsumptionPercentage(value < 0 ? -value : 0);
    // At 0 both percentages are cleared, but the type stays and no toggle is sent.
    if (value == 0) return;
    Data().SetType(value > 0 ? EntityTypes::SwedenProducing : EntityTypes::SwedenConsuming);
    Messenger::Dispatch(CToggleSwedenMode{.entity = this, .producerEnabled = value > 0});
}

float SwedenBehaviour::ActualConsumption() const {
    return Data().On() && _load ? std::min(Data().Consumption(), _load->CurrentAbs()) : 0;
}

float SwedenBehaviour::Power() const {
    return _source ? _source->Power() * 100 : 0;
}

void SwedenBehaviour::OnEnable() {
    _consumptionTension = std::make_shared<ValueTension>();
}

void SwedenBehaviour::OnDisable() {
    _source.reset();
    _load.reset();
    // The neutral type is restored for the next use; there may be no record yet if SetData was
    // never called.
    if (SharedData()) Data().SetType(EntityType::SWEDEN);
}

}  // namespace Corvane::Behaviours::Entities
