#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/scene/Event.h"
#include "messages/Forward.h"

namespace Corvane {

// An unseen handle on one cell of the selected entity. Holding it still asks for a lift, dragging it for a move.
class EntityMover : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
public:
    static constexpr float holdTime = 0.5f;  // Seconds of real time.
    static constexpr float noHold = -1;

    bool Active() const { return _active; }
    void SetActive(bool active);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    Event<> BeginDrag;
    Event<> EndDrag;
    Event<> Lift;
    // The share of the hold that has passed, and `noHold` when it ends.
    Event<float> holdTimeUpdated;

private:
    static constexpr float dragTreshold = 4;  // Square pixels.

    void OnUpdate() override;
    void EndHold();

    bool _active = false;
    bool holding = false;
    bool draging = false;
    double holdBeginTime = 0;
    Vec2 dragStart;
};

}  // namespace Corvane
