/*
 * Links a slider and four budget fields to a level's settings. Edits go out through
 * OnSetEventCount and OnSetCurrency, and UpdateData brings a level's values in. Both directions
 * use the pairs from Budgets.
 */
#include "editor/LevelEditorConfigPanel.h"

#include "level/Level.h"

namespace Corvane {

void LevelEditorConfigPanel::OnCreate() {
    EventSlider->onValueChanged.Add(this, [this](float value) { OnSetEventCount(TruncateToInt(value)); });
    for (const auto& [type, field] : Budgets()) {
        // Copies the type into the handler, because the array that Budgets returns is gone after
        // the loop.
        field->OnValueChange.Add(this, [this, kind = type](int amount) { OnSetCurrency(kind, amount); });
    }
    alert->onClick.Add(this, [this] { OnClickAlert(); });
    HideAlert();
}

void LevelEditorConfigPanel::UpdateData(const Level& level) const {
    EventSlider->SetValue(static_cast<float>(level.timeLine.TimeLineEntries().size()));
    for (const auto& [type, field] : Budgets()) field->SetValue(level.GetCurrencyValue(type));
}

std::array<std::pair<CurrencyType, IntegerInputField*>, 4> LevelEditorConfigPanel::Budgets() const {
    return {{{CurrencyType::TRANSFORMER, transformerInput.Get()},
             {CurrencyType::TRANSMISSION_TOWER_SMALL, smallInput.Get()},
             {CurrencyType::TRANSMISSION_TOWER_MEDIUM, mediumInput.Get()},
             {CurrencyType::TRANSMISSION_TOWER_LARGE, largeInput.Get()}}};
}

}  // namespace Corvane
