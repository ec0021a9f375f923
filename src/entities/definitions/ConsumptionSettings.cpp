/*
 * Passes each write to the power range, which limits it, and then raises the change event.
 */
#include "entities/definitions/ConsumptionSettings.h"

namespace Corvane::Data {

void ConsumptionSettings::SetConsumptionPercentage(float value) {
    _consumption.Set(value);
    OnConsumptionChanged();
}

void ConsumptionSettings::SetMinConsumption(float value) {
    _consumption.SetMin(value);
    OnConsumptionChanged();
}

void ConsumptionSettings::SetMaxConsumption(float value) {
    _consumption.SetMax(value);
    OnConsumptionChanged();
}

// The maximum goes first: a fresh copy ends at 0, and SetMin(2) would be cut to 0 before
// SetMax(8).
void ConsumptionSettings::CopyConsumptionTo(ConsumptionSettings& copy) const {
    copy.SetMaxConsumption(MaxConsumption());
    copy.SetMinConsumption(MinConsumption());
    copy.SetConsumptionPercentage(ConsumptionPercentage());
    copy._useWeather = _useWeather;
}

}  // namespace Corvane::Data
