#include "ui/notifications/NotificationWindow.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "entities/construction/EntityConstruction.h"
#include "framework/ColorManager.h"
#include "framework/localization/Loc.h"
#include "level/notifications/OpinionManager.h"
#include "messages/CircuitMessages.h"
#include "messages/ModuleRefs.h"
#include "ui/notifications/BubbleRoom.h"
#include "ui/notifications/IconVisualization.h"
#include "ui/widgets/NavigationButtons.h"

namespace Corvane {
namespace {

constexpr float growSeconds = 0.2f;
constexpr float refitSeconds = 0.1f;
constexpr float heightWithoutAnchor = 0.8f;
constexpr Vec2 aboveAnchor{0, 25};
constexpr float edgeScale = 0.6f;

// How far from the screen's edges a window stays.
constexpr float plainMargin = 25;
constexpr float topMargin = 50;
constexpr float marginBesideControls = 100;
// A bubble slides aside over its icon no further than leaves its rounded corner beyond the icon's middle. One that
// finds no room above hangs this far below its entity's foot.
constexpr float bubbleOverIcon = 12;
constexpr float belowEntity = 12;
// The tail of a hanging bubble keeps this far from its rounded corners, reaches this far into it so that no seam
// shows, and leans towards its entity by no more than this many degrees.
constexpr float tailFromCorner = 20;
constexpr float tailInBubble = 2;
constexpr float tailLean = 40;

int PowerOffText() {
    constexpr auto lines = OpinionManager::negativeOpinions;
    return lines.first + FloorToInt(Random::Value() * (lines.count - 1));
}

}  // namespace

void NotificationWindow::OnEnable() {
    rect = &RectTransform::Of(Object());
    modules = Messenger::Ask<QGetModules>().modules;
    for (IconVisualization* look : {iconOnly, Progress, ProgressWithIcon}) look->Init(modules->repairer);
    alphaGroups = Object().GetComponentsInChildren<CanvasGroup>(true);
    SetAlpha(1);
}

void NotificationWindow::Show(const NotificationSettings& settings) {
    // Being wanted again calls off a hide that is under way.
    OnHide = nullptr;
    resizing.Kill();
    notificationType = settings.type;
    selectButton->entity = owner;
    if (!Object().ActiveSelf()) {
        Messenger::Dispatch(NNotificationAppear{owner, notificationType, this});
        Object().SetActive(true);
    }

    SetUpIcon(settings);
    const bool shortage = notificationType == EntityNotificationType::POWER_SHORTAGE;
    SetText(Loc::Get(shortage ? PowerOffText() : settings.localizationKey));
    Place();
    if (open) {
        Resize(OpenSize(), refitSeconds);
    } else {
        rect->SetSizeDelta({});
    }
    Listen();
}

void NotificationWindow::SetUpIcon(const NotificationSettings& settings) {
    using enum EntityNotificationType;
    const ColorManager& colors = *modules->colors;
    const auto use = [this](IconVisualization& look, Color color) {
        look.SetColor(color);
        look.Watch(owner, notificationType);
        look.Object().SetActive(true);
    };
    ClearIcons();
    switch (notificationType) {
    case POWER_SHORTAGE: use(*Progress, colors.blue); break;
    case BREAKDOWN:
    case UNDER_CONSTRUCTION: use(*ProgressWithIcon, colors.red); break;
    case NOT_CONNECTED: use(*iconOnly, colors.black); break;
    default: use(*iconOnly, settings.color);
    }

    icon->sprite = settings.icon;
    DefaultIcon->SetActive(!IsProducer());
    if (Rotation) Rotation->SetActive(!IsProducer());
    ProducerIcon->SetActive(IsProducer());
    if (IsProducer()) {
        badge.Refresh(*owner);
        Object().SetAsLastSibling();
    }
}

void NotificationWindow::ClearIcons() const {
    for (IconVisualization* look : {iconOnly, Progress, ProgressWithIcon}) {
        look->Watch(nullptr);
        look->Object().SetActive(false);
    }
}

void NotificationWindow::Listen() {
    const auto close = [this](const auto&) { Close(); };
    const auto refresh = [this](const auto&) { badge.Refresh(*owner); };
    Messenger::RemoveListeners(this);
    if (IsProducer()) {
        Messenger::AddListener<NHzUpdated>(this, refresh);
        Messenger::AddListener<NCircuitChanged>(this, refresh);
        Messenger::AddListener<NProductionChanged>(this, refresh);
    } else {
        Messenger::AddListener<NDeselectedEntity>(this, close);
        Messenger::AddListener(this, &NotificationWindow::OnSelectedEntity);
    }
    Messenger::AddListener(this, &NotificationWindow::OnSetAlpha);
    Messenger::AddListener<NDeletedEntity>(this, close);
}

void NotificationWindow::ReShow() {
    Messenger::Dispatch(NNotificationShow{owner, notificationType, this});
}

void NotificationWindow::Hide() {
    Messenger::RemoveListeners(this);
    Close();
}

void NotificationWindow::SetText(std::string_view text) {
    textField->SetText(text);
    Canvas::UpdateLayouts();
}

void NotificationWindow::Open(std::function<void()> onComplete) {
    Resize(OpenSize(), growSeconds).OnComplete(std::move(onComplete));
    if (std::exchange(open, true)) return;
    Object().SetAsLastSibling();
    Messenger::Dispatch(NNotificationOpen{owner, notificationType});
}

void NotificationWindow::Close() {
    if (std::exchange(open, false)) {
        Messenger::Dispatch(NNotificationClose{owner, notificationType});
        Resize({}, growSeconds).OnComplete([this] { CompleteHide(); });
    } else {
        CompleteHide();
    }
}

void NotificationWindow::CompleteHide() {
    if (!OnHide) return;
    resizing.Kill();
    std::exchange(OnHide, nullptr)(*this);
    Object().SetActive(false);
    Messenger::Dispatch(NNotificationDisappear{owner, notificationType});
    ClearIcons();
}

Tween NotificationWindow::Resize(Vec2 size, float seconds) {
    resizing.Kill();
    return resizing = TweenSizeDelta(*rect, size, seconds);
}

// A window without words still opens, to a blank bubble of its padding.
Vec2 NotificationWindow::OpenSize() const {
    return Content->Size() + Padding;
}

void NotificationWindow::OnPointerClick(PointerEventData& /*data*/) {
    EventSystem::SetSelected(&Object());
}

void NotificationWindow::OnSelectedEntity(const NSelectedEntity& msg) {
    if (msg.entity == owner && owner->Data().BaseType() == EntityType::CONSUMER) {
        Open({});
    } else {
        Close();
    }
}

void NotificationWindow::OnSetAlpha(const CSetNotificationIconAlpha& msg) {
    const bool concerned = msg.updateAll || msg.entity == owner;
    if (concerned && (msg.reset || msg.alpha <= iconContainer->alpha)) SetAlpha(msg.alpha);
}

void NotificationWindow::SetAlpha(float alpha) {
    for (CanvasGroup* group : alphaGroups) group->alpha = alpha;
    // A faded icon lets the finger through to the build buttons under it.
    const bool solid = alpha >= 1;
    iconContainer->blocksRaycasts = iconContainer->interactable = solid;
    selectButton->GetComponent<Button>()->SetInteractable(solid);
}

void NotificationWindow::OnUpdate() {
    if (owner && IsProducer()) iconOnly->SetColor(badge.UpdateLamp(*owner, *modules));
}

void NotificationWindow::OnLateUpdate() {
    const auto& covered = EntityConstruction::HasConnectedIcon();
    iconContainer->Object().SetActive(owner && std::ranges::find(covered, owner) == covered.end());
    Place();

    const SceneObject* selected = open ? EventSystem::Selected() : nullptr;
    if (selected && selected->IsChildOf(Object())) EventSystem::SetSelected(&Object());
}

void NotificationWindow::Place() {
    const Camera* camera = Camera::Main();
    if (!owner || !camera) return;
    const auto onCanvas = [&](Vec3 point) {
        return Vec2{camera->WorldToScreenPoint(point)} / canvasScaler->ScaleFactor();
    };

    const Vec3 base = owner->Object().Position();
    const SceneObject* anchor = owner->NotificationAnchor();
    const Vec2 wanted = onCanvas(anchor ? anchor->Position() : base + axisUp * heightWithoutAnchor) + aboveAnchor;
    const Rect limits = Limits();
    const bool inside = limits.Contains(wanted);
    const Vec2 place = glm::min(glm::max(wanted, limits.min), limits.max);

    if (IsProducer()) {
        ProducerIcon->SetActive(inside);
        DefaultIcon->SetActive(!inside);
        if (Rotation) Rotation->SetActive(!inside);
    }
    if (Rotation) {
        const Vec2 way = inside ? Vec2{} : onCanvas(base) - place;
        Rotation->SetLocalRotation(way == Vec2{} ? Quat{} : Euler(0, 0, std::atan2(way.x, -way.y) * radToDeg));
    }
    Object().SetLocalScale(Vec3{inside ? 1 : edgeScale});
    selectButton->SetEnabled(inside);
    rect->SetAnchoredPosition(place);
    PlaceBubble(place, onCanvas(base));
    if (!inside) Close();
}

// The bubble rests above its icon. Where the HUD or the screen's edge would hide some of it there, or it would cover a
// build button of the selection, it slides aside as far as it still stands over the icon, and failing that it hangs
// below its entity: the room above only runs short near the top of the screen, where there is room below. Build
// buttons under the entity it drops past, by no more than its own height.
void NotificationWindow::PlaceBubble(Vec2 iconPlace, Vec2 entityPlace) const {
    // A closed bubble has no size and shows nothing; it is placed again on the frame in which it starts to grow.
    if (!Bubble || rect->Size() == Vec2{}) {
        PlaceTail(nullptr, iconPlace, entityPlace);
        return;
    }
    // Decided on the full size, so that a bubble does not move while it grows.
    const Vec2 size = OpenSize();
    const float overIcon = std::max(size.x / 2 - bubbleOverIcon, 0.0f);
    const BubbleRoom room(canvasScaler->ScaleFactor(), BuildButtons());
    const BubbleRoom::Spot above = room.Find(iconPlace.y + bubbleLift, size, iconPlace.x, overIcon);
    const float top = entityPlace.y - belowEntity;
    // Below, it only has to keep the entity's foot under its width.
    const BubbleRoom::Spot below =
        above.hidden > 0 ? room.FindBelow(top, size, entityPlace.x, size.x / 2, size.y) : above;
    if (below.hidden < above.hidden) {
        // Hanging, it grows downwards from its upper edge.
        const float upper = below.bottom + size.y;
        Bubble->SetAnchoredPosition({below.middle - iconPlace.x, upper - rect->Size().y - iconPlace.y});
        PlaceTail(&below, iconPlace, entityPlace);
    } else {
        Bubble->SetAnchoredPosition({above.middle - iconPlace.x, bubbleLift});
        PlaceTail(nullptr, iconPlace, entityPlace);
    }
}

// The tail stands on the hanging bubble's upper edge under its entity, as far as the straight part of the edge goes,
// and grows with the bubble.
void NotificationWindow::PlaceTail(const BubbleRoom::Spot* hanging, Vec2 iconPlace, Vec2 entityPlace) const {
    if (!Tail) return;
    Tail->Object().SetActive(hanging != nullptr);
    if (!hanging) return;
    const Vec2 size = OpenSize();
    const float side = std::max(size.x / 2 - tailFromCorner, 0.0f);
    const float x = std::clamp(entityPlace.x, hanging->middle - side, hanging->middle + side);
    const Vec2 base{x, hanging->bottom + size.y - tailInBubble};
    // Unturned it points down, so straight up is half a turn.
    const Vec2 way = entityPlace - base;
    const float lean = way.y > 0 ? std::atan2(way.x, way.y) * radToDeg : 0;
    Tail->SetAnchoredPosition(base - iconPlace);
    Tail->Object().SetLocalEulerAngles({0, 0, 180 - std::clamp(lean, -tailLean, tailLean)});
    Tail->Object().SetLocalScale(Vec3{std::clamp(rect->Size().y / size.y, 0.0f, 1.0f)});
}

std::span<const BubbleRoom::Face> NotificationWindow::BuildButtons() const {
    if (!modules || !modules->constructor) return {};
    return modules->constructor->Buttons().Faces();
}

Rect NotificationWindow::Limits() const {
    const float left = Messenger::Ask<QVisibleAdjuster>().value ? marginBesideControls : plainMargin;
    const float right = Messenger::Ask<QVisibleCableButtons>().value ? marginBesideControls : plainMargin;
    return {{left, plainMargin}, Screen::Size() / canvasScaler->ScaleFactor() - Vec2{right, topMargin}};
}

}  // namespace Corvane
