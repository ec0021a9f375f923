#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/math/Shapes.h"
#include "engine/motion/Tween.h"
#include "entities/behaviours/INotificationWindow.h"
#include "messages/EntityMessages.h"
#include "ui/notifications/BubbleRoom.h"
#include "ui/notifications/ProducerBadge.h"

namespace Corvane {

class IconVisualization;
class SelectBtn;

// The icon that floats over an entity, and can open into a speech bubble. When the entity leaves the screen, the
// window shrinks, stays at the edge and points at it.
class NotificationWindow : public INotificationWindow, public PointerClickHandler, public SelectHandler {
public:
    void Show(const NotificationSettings& settings) override;
    void ReShow() override;
    void Hide() override;
    void SetText(std::string_view text) override;
    void Open(std::function<void()> onComplete) override;
    void Close() override;
    bool IsOpen() const { return open; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect(EventData& /*data*/) override {}

    // The window's own rectangle is the bubble: its content plus the padding when open, and nothing when closed.
    Ref<Text> textField;
    Ref<RectTransform> Content;
    Vec2 Padding;
    // It covers the window's rectangle, and rests that far above the icon's middle unless the HUD is in the way there.
    Ref<RectTransform> Bubble;
    float bubbleLift = 0;
    // A bubble that hangs below its entity points up at it with this, as the pin under one above points down. It
    // points down when unturned, and turns about its wide end.
    Ref<RectTransform> Tail;

    Ref<CanvasGroup> iconContainer;
    Ref<SceneObject> DefaultIcon;
    Ref<Image> icon;
    Ref<SceneObject> Rotation;  // The arrow, which points down when unturned.
    Ref<IconVisualization> iconOnly;
    Ref<IconVisualization> Progress;
    Ref<IconVisualization> ProgressWithIcon;
    Ref<SceneObject> ProducerIcon;
    ProducerBadge badge;
    Ref<SelectBtn> selectButton;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnSelectedEntity(const NSelectedEntity& msg);
    void OnSetAlpha(const CSetNotificationIconAlpha& msg);

    bool IsProducer() const { return notificationType == EntityNotificationType::PRODUCER; }
    void SetUpIcon(const NotificationSettings& settings);
    void ClearIcons() const;
    void Listen();
    void SetAlpha(float alpha);
    Tween Resize(Vec2 size, float seconds);
    Vec2 OpenSize() const;
    void CompleteHide();

    void Place();
    Rect Limits() const;
    void PlaceBubble(Vec2 iconPlace, Vec2 entityPlace) const;
    std::span<const BubbleRoom::Face> BuildButtons() const;
    void PlaceTail(const BubbleRoom::Spot* hanging, Vec2 iconPlace, Vec2 entityPlace) const;

    ModuleRefs* modules = nullptr;
    RectTransform* rect = nullptr;
    std::vector<CanvasGroup*> alphaGroups;
    Tween resizing;
    bool open = false;
};

}  // namespace Corvane
