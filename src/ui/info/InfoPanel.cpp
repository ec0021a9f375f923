/*
 * Opens a panel when an entity it accepts is selected, and lets the subclass fill it through
 * Present.
 */
#include "ui/info/InfoPanel.h"

#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "messages/GameFlags.h"
#include "messages/LevelMessages.h"
#include "messages/UIMessages.h"
#include "ui/info/EntityPreview.h"

namespace Corvane {

void InfoPanel::Show() {
    UIPanel::Show();
    preview->Show();
}

void InfoPanel::Hide() {
    UIPanel::Hide();
    preview->Hide();
}

void InfoPanel::OnStart() {
    Messenger::AddListener(this, &InfoPanel::OnSelectedEntity);
    // This runs for panels that were never opened too, so Hide must bear being called without a
    // Show.
    Messenger::AddListener<NDeselectedEntity>(this, [this](const auto&) { Hide(); });
}

void InfoPanel::OnSelectedEntity(const NSelectedEntity& msg) {
    if (GameFlags::InEditor() || !msg.entity || !IsFor(msg.type)) return;
    // Showing comes first, since Present counts on an open panel.
    Messenger::Dispatch(CShowPanel{.panelType = type});
    preview->Describe(msg.entity->Data());
    Present(*msg.entity);
}

}  // namespace Corvane
