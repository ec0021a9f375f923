/*
 * Keeps the column of buttons in step with the level's stock. OnStart collects the buttons, and
 * showing or hiding then goes through Toggle, which updates the count and the column's height
 * together.
 */
#include "ui/hud/CableSizeButtons.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Layout.h"
#include "framework/Messenger.h"
#include "level/Level.h"
#include "messages/GuidanceMessages.h"
#include "messages/UIMessages.h"
#include "ui/hud/SetCableSizeButton.h"

namespace Corvane {

void CableSizeButtons::OnStart() {
    buttons = Object().GetComponentsInChildren<SetCableSizeButton>();
    // The count starts with every button found, so they must all be active here for Toggle's steps
    // of one to stay right.
    activeButtons = int(buttons.size());
    if (!buttons.empty()) buttonHeight = std::floor(buttons.front()->button->GetRect().Size().y);

    Messenger::AddListener(this, &CableSizeButtons::OnLevelLoaded);
    Messenger::AddListener<CToggleCableButton>(this, [this](const auto& msg) { Toggle(msg.type, !msg.hide); });
    // The answer is or-ed in, so a yes from another listener survives.
    Messenger::AddListener<QVisibleCableButtons>(this, [this](auto& query) { query.value |= activeButtons > 0; });
}

void CableSizeButtons::OnLevelLoaded(const NLevelLoaded& msg) {
    // A kind that the level does not list must not keep the button, and the count, of the level before.
    using enum CurrencyType;
    for (const auto type :
         {TRANSMISSION_TOWER_SMALL, TRANSMISSION_TOWER_MEDIUM, TRANSMISSION_TOWER_LARGE, TRANSFORMER}) {
        HideButton(type);
    }
    // A currency without a button in this column is passed over by Toggle.
    for (const Currency& stock : msg.level->levelData.currencies) Toggle(stock.type, stock.Amount() > 0);
}

void CableSizeButtons::Toggle(CurrencyType type, bool shown) {
    const auto found =
        std::ranges::find(buttons, CurrencyTypeExtensions::GetEntitySize(type), &SetCableSizeButton::size);
    // A repeated request must end here, or hiding a button twice would take two off the count.
    if (found == buttons.end() || (*found)->Object().ActiveSelf() == shown) return;
    shown ? (*found)->Show() : (*found)->Hide();
    activeButtons += shown ? 1 : -1;

    // Three buttons of 60 with a spacing of 10 need 3 * 60 + 2 * 10 = 200. With none the sum is
    // -10, which the max below raises to 0.
    const float height = float(activeButtons) * buttonHeight + float(activeButtons - 1) * layoutGroup->Spacing();
    layoutGroup->GetRect().SetSizeDelta(Vertical, std::max(height, 0.0f));
}

}  // namespace Corvane
