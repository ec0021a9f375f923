#include "ui/info/CableInfoPanel.h"

#include "engine/canvas/Button.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/UIMessages.h"

namespace Corvane::UI {

void CableInfoPanel::Show() {
    // A removal selects the next tower at once. Making its entrance again shows that the panel is now that one's.
    Object().SetActive(false);
    Object().SetActive(true);
    InfoPanel::Show();
}

void CableInfoPanel::Hide() {
    InfoPanel::Hide();
    entity = nullptr;
}

void CableInfoPanel::OnStart() {
    InfoPanel::OnStart();
    btnDelete->onClick.Add(this, [this] { OnClickDelete(); });
    Messenger::AddListener<NToggledCircuitEntity>(this, [this](const NToggledCircuitEntity& msg) {
        if (entity && msg.entity == entity.Get()) RefreshButtons();
    });
    // A lesson frees its tower while the player may have it selected.
    Messenger::AddListener<NLockedEntity>(this, [this](const NLockedEntity& msg) {
        if (entity && msg.entity == entity.Get()) RefreshButtons();
    });
}

bool CableInfoPanel::IsFor(EntityType baseType) const {
    using enum EntityType;
    return baseType == CABLE || baseType == TRANSFORMER || EntityTypeHelper::HasTag(baseType, SWEDEN);
}

void CableInfoPanel::Present(IGameEntityBehaviour& selected) {
    entity = selected;
    RefreshButtons();
}

void CableInfoPanel::RefreshButtons() const {
    const IGameEntityDefinition& record = entity->Data();
    if (btnRepair) btnRepair->Object().SetActive(false);
    imgLocked->SetActive(record.Locked());
    btnDelete->Object().SetActive(!record.Locked() && !record.HasTag(EntityTags::BROKEN));
}

void CableInfoPanel::OnClickDelete() const {
    if (!entity) return;
    Messenger::Dispatch(NGUIButtonClick{});
    Messenger::Dispatch(CDeleteEntity{entity});
}

}  // namespace Corvane::UI
