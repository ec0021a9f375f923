#pragma once

#include "editor/widgets/IntegerInputField.h"
#include "engine/canvas/Slider.h"
#include "messages/Enums.h"

namespace Corvane {

// The editor's settings: what the player of the level may build, and how often a line breaks down.
class LevelEditorConfigPanel : public Component {
public:
    void UpdateData(const Level& level) const;
    void ShowAlert() const { alert->Object().SetActive(true); }
    void HideAlert() const { alert->Object().SetActive(false); }

    Ref<Slider> EventSlider;
    Ref<IntegerInputField> transformerInput;
    Ref<IntegerInputField> smallInput;
    Ref<IntegerInputField> mediumInput;
    Ref<IntegerInputField> largeInput;
    Ref<Button> alert;  // Warns of a level that is getting too large.

    Event<int> OnSetEventCount;
    Event<CurrencyType, int> OnSetCurrency;
    Event<> OnClickAlert;

private:
    void OnCreate() override;
    std::array<std::pair<CurrencyType, IntegerInputField*>, 4> Budgets() const;
};

}  // namespace Corvane
