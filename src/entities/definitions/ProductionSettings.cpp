/*
 * Passes each write to the power range, which limits it, and then raises the change event.
 */
#include "entities/definitions/ProductionSettings.h"

namespace Corvane::Data {

void ProductionSettings::SetProductionPercentage(float value) {
    _production.Set(value);
    OnProductionChanged();
}

void ProductionSettings::SetMinProduction(float value) {
    _production.SetMin(value);
    OnProductionChanged();
}

void ProductionSettings::SetMaxProduction(float value) {
    _production.SetMax(value);
    OnProductionChanged();
}

// The maximum goes first, since SetMin cannot pass it. The actual production is not copied.
void ProductionSettings::CopyProductionTo(ProductionSettings& copy) const {
    copy.SetMaxProduction(MaxProduction());
    copy.SetMinProduction(MinProduction());
    copy.SetProductionPercentage(ProductionPercentage());
    copy._userEditable = _userEditable;
}

}  // namespace Corvane::Data
