/*
 * Builds the three info panels for a house, a cable and a power plant, each on a screen of its
 * own. AddInfoPanel does what they have in common, and the cable and plant builders then add their
 * own controls to the panel that it returns.
 */
#include "content/hud/HudParts.h"
#include "content/hud/HudScreens.h"
#include "ui/info/CableInfoPanel.h"
#include "ui/info/EntityPreview.h"
#include "ui/info/PowerAdjuster.h"
#include "ui/info/PowerPlantInfoPanel.h"
#include "ui/widgets/Entrance.h"

namespace Corvane::Content {
namespace {

constexpr int removeText = 1018;
constexpr int lockedText = 1019;
// The preview's card ends 12 + 64 = 76 above the bottom, so this leaves a gap of 8 over it.
constexpr Vec2 abovePreview{hudMargin, 84};

// Panel needs the members `type` and `preview`. The reference stays with the component on the
// screen, so callers can go on filling it.
template <class Panel> Panel& AddInfoPanel(Ui screen, UIPanelType type) {
    auto& panel = screen.Add<Panel>();
    panel.type = type;
    panel.preview = AddEntityPreview(screen).With<Entrance>();
    return panel;
}

void BuildCablePanel(Ui screen) {
    auto& panel = AddInfoPanel<CableInfoPanel>(screen, UIPanelType::INFO_CABLE);
    const Ui remove = screen.PrimaryButton("BtnDelete", removeText, "IconTrash").Tint(theme.red).Shadow();
    panel.btnDelete = remove.At(Anchor::bottomLeft, abovePreview).With<Entrance>();

    // The delete button and this chip take the same spot and neither is hidden here, so the panel
    // has to show one at a time.
    const Ui locked = Chip(screen, "Locked", 18).At(Anchor::bottomLeft, abovePreview).Height(36).Row(6).Padding(14, 0);
    locked.Icon("Icon", "IconLock", 18).Tint(theme.muted);
    locked.Caption("Label", lockedText).Bold();
    panel.imgLocked = locked;
}

void BuildPlantPanel(Ui screen) {
    auto& panel = AddInfoPanel<PowerPlantInfoPanel>(screen, UIPanelType::INFO_POWERPLANT);
    panel.adjuster = AddPowerAdjuster(screen).With<Entrance>();
}

}  // namespace

void BuildInfoPanels(SceneObject& screenSpace) {
    AddInfoPanel<HouseInfoPanel>(Ui::Screen(screenSpace, "HouseInfoPanel", ScreenOrder::hud), UIPanelType::INFO_HOUSE);
    BuildCablePanel(Ui::Screen(screenSpace, "CableInfoPanel", ScreenOrder::hud));
    BuildPlantPanel(Ui::Screen(screenSpace, "PowerPlantInfoPanel", ScreenOrder::hud));
}

}  // namespace Corvane::Content
