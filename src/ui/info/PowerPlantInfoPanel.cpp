/*
 * Connects the selected plant to the wheel: Present hands it over, messages refresh figure and
 * frequency, and Hide lets go of it.
 */
#include "ui/info/PowerPlantInfoPanel.h"

#include "entities/behaviours/IProducer.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"
#include "ui/info/PowerAdjuster.h"

namespace Corvane {

void PowerPlantInfoPanel::Show() {
    InfoPanel::Show();
    adjuster->isOpen = true;
}

void PowerPlantInfoPanel::Hide() {
    InfoPanel::Hide();
    adjuster->isOpen = false;
    // A wheel that still moves after closing then has no plant to change.
    adjuster->SetProducer(nullptr);
    powerPlant = nullptr;
}

void PowerPlantInfoPanel::OnStart() {
    InfoPanel::OnStart();
    Messenger::AddListener(this, &PowerPlantInfoPanel::OnProductionChanged);
    // Neither message is matched to the plant, and with none selected UpdateHz does nothing.
    Messenger::AddListener<NHzUpdated>(this, [this](const auto&) { adjuster->UpdateHz(); });
    Messenger::AddListener<NCircuitChanged>(this, [this](const auto&) { adjuster->UpdateHz(); });
    // Combined with |= so that an answer already given by another listener survives.
    Messenger::AddListener<QVisibleAdjuster>(this, [this](auto& query) { query.value |= adjuster->isOpen; });
}

void PowerPlantInfoPanel::Present(IGameEntityBehaviour& selected) {
    powerPlant = selected.As<IProducer>();
    adjuster->SetProducer(powerPlant);
}

void PowerPlantInfoPanel::OnProductionChanged(const NProductionChanged& msg) {
    // An editable plant's figure follows the wheel, so only switched plants are refreshed here.
    if (!powerPlant || msg.entity != powerPlant.Get() || powerPlant->Data().UserEditable()) return;
    adjuster->SetProduction(powerPlant->Data().PotentialProduction() / 100);
}

}  // namespace Corvane
