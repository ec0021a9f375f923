/*
 * Announces a house's demand and turns its supply into a number of lit windows. Placed must find
 * the windows before OnUpdate does anything; from then on each update moves the lit count to its
 * target and sends one message per window switched.
 */
#include "entities/behaviours/ConsumerBehaviour.h"

#include "framework/D.h"
#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"

namespace Corvane::Behaviours::Entities {

void ConsumerBehaviour::SetData(std::shared_ptr<ConsumerDefinition> data) {
    // The old record must be unsubscribed before Adopt, because Data() refers to the new one
    // afterwards.
    if (SharedData()) Data().OnConsumptionChanged.Remove(this);
    Adopt(std::move(data));
    Data().OnConsumptionChanged.Add(this, [this] { NotifyConsumptionChanged(); });
}

void ConsumerBehaviour::NotifyConsumptionChanged() {
    Messenger::Dispatch(NConsumptionChanged{.entity = this, .consumption = Data().Consumption()});
}

void ConsumerBehaviour::Placed() {
    if (_hasWindows) return;
    _hasWindows = _windows.Gather(Object());
    if (!_hasWindows) D::Log("No window object found in consumer: " + Object().name + ". Skipping.");
}

void ConsumerBehaviour::OnUpdate() {
    if (!_hasWindows) return;
    const float ratio = SupplyRatio();
    // Rounding down lights a window only once its full share is supplied: a ratio of 0.5 with 5
    // windows gives 2. The clamp is needed because subtracting the tension can lift the ratio
    // above 1.
    const int target = Clamp(FloorToInt(ratio * static_cast<float>(_windows.Count())), 0, _windows.Count());
    while (_windows.LitCount() < target) {
        _windows.LightOne();
        Messenger::Dispatch(NHouseWindowUpdated{.entity = this, .percentage = ratio, .status = GenericStatus::ON});
    }
    while (_windows.LitCount() > target) {
        _windows.DarkenOne();
        Messenger::Dispatch(NHouseWindowUpdated{.entity = this, .percentage = ratio, .status = GenericStatus::OFF});
    }
}

// The tension is the shortfall up to one unit, so that much is forgiven before a window goes dark.
float ConsumerBehaviour::SupplyRatio() const {
    const float supplied = ActualConsumption();
    return supplied > 0 ? supplied / (Data().Consumption() - ConsumptionTension()->Tension()) : 0;
}

}  // namespace Corvane::Behaviours::Entities
