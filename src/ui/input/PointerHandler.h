#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/scene/Event.h"
#include "messages/Forward.h"

namespace Corvane::InputSystem {

using PDataEvent = Event<PointerEventData&>;
using PanEvent = Event<Vec2>;

// Tells a tap from a pan on a surface that is used for both.
class PointerHandler : public Component,
                       public PointerDownHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public PointerClickHandler {
public:
    PointerHandler& OnClick(const Owner* owner, PDataEvent::Callback listener);
    // Gets the finger's movement in pixels in every frame of a drag, also while it rests.
    PointerHandler& OnPan(const Owner* owner, PanEvent::Callback listener);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& /*data*/) override { SetDragging(true); }
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& /*data*/) override { SetDragging(false); }
    void OnPointerClick(PointerEventData& data) override;

private:
    void OnUpdate() override;
    void SetDragging(bool dragging);

    PDataEvent onClick;
    PanEvent onPan;
    Vec2 downPos;
    Vec2 prevPos;
    Vec2 curPos;
    bool isDragging = false;
};

}  // namespace Corvane::InputSystem
