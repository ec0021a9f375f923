/*
 * Builds the screen for entity notifications and the template of a single window on it. A window
 * has two parts: a text bubble with its tail, and a pressable holder with both a pin and an output
 * badge. Each window gets all of these, and the NotificationWindow component keeps references to
 * choose and move them. BuildNotificationPanel makes no window itself but hands BuildWindow to the
 * panel.
 */
#include "content/hud/HudParts.h"
#include "content/hud/HudScreens.h"
#include "ui/notifications/IconVisualization.h"
#include "ui/notifications/NotificationPanel.h"
#include "ui/notifications/NotificationWindow.h"
#include "ui/widgets/NavigationButtons.h"

namespace Corvane::Content {
namespace {

// The ring is 4 smaller than the pin, which leaves a dark edge of 2 around it.
constexpr float pinSize = 34;
constexpr float ringSize = 30;
constexpr float ringWidth = 3.5f;
constexpr Vec2 badgeSize{54, 28};
constexpr float tailSize = 20;

// The tip that points from a pin or a badge to its entity.
void AddTip(Ui parent, float below, float size) {
    // `below` counts from the parent's middle: 34 / 2 + 2 = 19 for a pin, 28 / 2 + 3 = 17 for a
    // badge. The caret points up, so a Y scale of -1 turns it over.
    const Ui tip = parent.Icon("Tip", "IconCaret", size).Tint(theme.ink).At(Anchor::center, {0, -below});
    tip.Object().SetLocalScale({1, -1, 1});
}

IconVisualization& AddRing(Ui pin, const char* name, bool showsProgress) {
    const Ui ring = pin.Disc(name, theme.inkLight, ringSize).Outline(ringWidth);
    auto& look = ring.Add<IconVisualization>();
    if (showsProgress) {
        look.progressBar = ring.Disc("Bar", theme.paper, ringSize).Outline(ringWidth);
        look.progressBar->fill = Image::Fill::Radial;
    }
    // With progress, the bar takes the changing colour and the ring beneath keeps its own as the
    // track. Without it, the ring itself is coloured. The cast gives both branches one type.
    look.colorObjects = {showsProgress ? look.progressBar : Ref<Image>(ring.Get<Image>())};
    return look;
}

void AddPin(Ui holder, NotificationWindow& window) {
    // An object of its own, so that turning it swings the tip around the pin while the icon stays
    // upright.
    const Ui arrow = holder.Child("Rotation");
    AddTip(arrow, pinSize / 2 + 2, 18);
    window.Rotation = arrow;

    const Ui pin = holder.Disc("DefaultIcon", theme.ink, pinSize).Shadow(4);
    window.DefaultIcon = pin;
    window.iconOnly = AddRing(pin, "IconOnly", false);
    window.Progress = AddRing(pin, "Progress", true);
    window.ProgressWithIcon = AddRing(pin, "ProgressWithIcon", true);
    // An empty ring alone would not say that a repair is pending.
    window.ProgressWithIcon->GetComponent<Image>()->color = Lerp(theme.ink, theme.red, 0.4f);
    // Added after the three rings, so that it lies over them.
    window.icon = pin.Icon("Icon", {}, 18);
}

void AddBadge(Ui holder, NotificationWindow& window) {
    const Ui badge = holder.Child("ProducerIcon").Size(badgeSize.x, badgeSize.y);
    window.ProducerIcon = badge;
    AddTip(badge, badgeSize.y / 2 + 3, 15);
    // A negative inset lets the rim reach 2 beyond the badge on each side.
    badge.Box("Rim", theme.ink, badgeSize.y).Fill(-2).Shadow(4);
    window.badge.hzDisplay = badge.Box("Lamp", theme.green, badgeSize.y).Outline(3);

    const Ui text = badge.Child("Text").Size(badgeSize.x, badgeSize.y);
    // The figure's labels share this container, so they can be moved as one while the arrow keeps
    // its place.
    window.badge.producerTextContainer = text;
    window.badge.figure = AddOutputFigure(text, 18);
    window.badge.producerArrow = badge.Icon("Arrow", "IconArrowUp", 13).At(Anchor::center, {14.5f, 0});
}

void AddBubble(Ui root, NotificationWindow& window) {
    const Ui bubble = root.Box("Bubble", theme.paper).Untouchable().Clip();
    window.Bubble = bubble;
    // 34 / 2 + 4 = 21, measured from the pin's middle, so the bubble clears its upper edge by 4.
    window.bubbleLift = pinSize / 2 + 4;
    const Ui text = bubble.Paragraph("Text").FontSize(14).Bold().Tint(theme.ink).Centered().Width(128);
    window.textField = text;
    window.Content = text;
    window.Padding = {20, 14};
    // Of the paper of the bubble, so that the two read as one.
    const Ui tail = root.Icon("Tail", "BubbleArrow", tailSize).Tint(theme.paper).At(Anchor::bottom).Untouchable();
    // The tail hangs on the root and not on the bubble, which clips its children and would cut it
    // off.
    window.Tail = tail.Pivot(Anchor::top).Hidden();
}

void BuildWindow(SceneObject& object) {
    object.layer = uiLayer;
    const Ui root = Ui(object).At(Anchor::bottomLeft).Pivot(Anchor::bottom).Hidden();
    auto& window = root.Add<NotificationWindow>();
    AddBubble(root, window);

    // Its middle lies on the root's bottom point, so placing the root places the centre of the
    // icons. Pressable also makes the Button that is fetched below.
    const Ui holder = root.Child("Icons").At(Anchor::bottom).Pivot(Anchor::center).Size(pinSize, pinSize).Pressable();
    window.iconContainer = holder.Add<CanvasGroup>();
    // A window that cannot be pressed still has to be read, so it does not fade.
    holder.Get<Button>().disabledAlpha = 1;
    window.selectButton = holder.Add<SelectBtn>();
    AddPin(holder, window);
    AddBadge(holder, window);
}

}  // namespace

void BuildNotificationPanel(SceneObject& screenSpace) {
    auto& panel = Ui::Screen(screenSpace, "NotificationPanel", ScreenOrder::board).Add<NotificationPanel>();
    panel.type = UIPanelType::ENTITY_NOTIFICATION;
    panel.windowTemplate = {"Window", BuildWindow};
}

}  // namespace Corvane::Content
