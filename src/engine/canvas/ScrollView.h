#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Event.h"

namespace Engine {

// Lets a finger or the mouse wheel move `content` about inside its parent, the viewport. It glides on after a drag, and
// springs back from beyond its ends. Disabling the component holds the content still.
class ScrollView : public CanvasComponent,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    // 0 shows the left or bottom end of the content, 1 the right or top end. Setting it stops a glide.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    void OnPotentialDrag(PointerEventData& data) override {
        if (data.IsPrimary()) StopMovement();
    }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override { dragging = dragging && data.pointerId != finger; }
    void OnScroll(PointerEventData& data) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // The share of a glide's speed that is left after a second.
    float dragSensitivity = 1;
    float scrollSensitivity = 60;  // How far a notch of the mouse wheel moves the content.

    // Both normalized positions, at the end of each frame in which the content has moved.
    Event<Vec2> onValueChanged;
    // The mouse wheel has moved the content.
    Event<> onScrolled;

private:
    // The anchored positions of the content at its two ends.
    struct Range {
        float min = 0;
        float max = 0;

        float Overshoot(float position) const { return position - Clamp(position, min, max); }
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    bool Scrolls(Axis axis) const { return axis == Horizontal ? horizontal : vertical; }
    Range RangeOf(Axis axis) const;
    float Glide(Axis axis, float position);

    bool dragging = false;
    int finger = 0;  // Of several, the last to begin a drag has the content.
    Vec2 grabPoint;
    Vec2 grabbedPosition;
    Vec2 velocity;
    std::optional<Vec2> reportedPosition;
};

}  // namespace Engine
