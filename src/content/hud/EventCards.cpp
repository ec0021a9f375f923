/*
 * Builds the window that shows an event as a big card, and the template of the small tab for the
 * same window. The tabs go into a holder that belongs to the default panel, so BuildDefaultPanel
 * has to run before BuildEventCardWindow.
 */
#include "content/hud/HudParts.h"
#include "content/hud/HudScreens.h"
#include "ui/hud/EventCardWindow.h"
#include "ui/widgets/NavigationButtons.h"

namespace Corvane::Content {
namespace {

constexpr int goOnText = 1022;

// A tab that hangs from the top of the screen, over the progress bar.
void BuildMiniCard(SceneObject& object) {
    object.layer = uiLayer;
    const Ui place = Ui(object).At(Anchor::topLeft).Size(20, 21).Untouchable();
    // The tab is 30 high in a place of 21, so its upper 9 stand out over the top, and the round
    // corners of radius 6 go with them.
    const Ui tab = place.Box("Tab", theme.gold, 6).At(Anchor::bottom).Size(20, 30).Shadow(3);
    tab.Icon("Icon", "IconAlert", 20).Tint(theme.ink).At(Anchor::bottom, {0, 1});
}

}  // namespace

void BuildEventCardWindow(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "EventCardWindow", ScreenOrder::cards);
    auto& window = screen.Add<EventCardWindow>();
    window.canvasScaler = screen;
    // The result of Find is dereferenced at once, so this path must exist by now and must follow a
    // renaming in BuildDefaultPanel.
    window.miniCardHolder = RectTransform::Of(*screenSpace.Find("DefaultPanel/MiniCardHolder"));
    window.minicardTemplate = {"MiniCard", BuildMiniCard};

    const Ui close = screen.Backdrop("CloseButton");
    window.closeButton = close.Add<Button>();
    close.With<ButtonClickSound>().OnClick([&window] { window.CloseEventTrigger(); });

    // Touches pass through the card, so that it can be tapped away anywhere.
    const Ui card = screen.Card("BigCard").Centered().Width(300).Column(12).Untouchable();
    window.bigCard = card;
    card.Box("Frame", theme.gold, theme.cardRadius - 6).Outline(2).Floating().Fill(7);
    window.icon = card.Disc("Emblem", theme.gold, 96).Icon("Icon", {}, 62).Tint(theme.ink);
    window.title = card.Title("Title").FontSize(24).Plain();
    window.body = card.Paragraph("Body");
    card.Caption("GoOn", goOnText);
}

}  // namespace Corvane::Content
