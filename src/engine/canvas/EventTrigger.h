#pragma once

#include "engine/canvas/EventHandlers.h"

namespace Engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Hands pointer events to callbacks, for an object that needs no component of its own for them. It takes every kind,
// so none of them goes on to a parent.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    struct Entry {
        EventTriggerType type;
        std::function<void(PointerEventData&)> callback;
    };

    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }

    std::vector<Entry> triggers;

private:
    void Fire(EventTriggerType type, PointerEventData& data) const {
        for (const Entry& entry : std::vector(triggers)) {
            if (entry.type == type) entry.callback(data);
        }
    }
};

}  // namespace Engine
