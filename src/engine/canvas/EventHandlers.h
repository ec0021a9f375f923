#pragma once

#include "engine/canvas/PointerEventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Faults.h"

// A component hears an event by deriving from its handler as well.
namespace Engine {

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Told at the press that it will get the drag, if one follows.
struct PotentialDragHandler {
    virtual ~PotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEventData& data) = 0;
};

struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// Only an object with one of these gets the beginning and the end of a drag.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(EventData& data) = 0;
};

struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(EventData& data) = 0;
};

struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(EventData& data) = 0;
};

struct MoveHandler {
    virtual ~MoveHandler() = default;
    virtual void OnMove(MoveEventData& data) = 0;
};

struct SubmitHandler {
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(EventData& data) = 0;
};

struct CancelHandler {
    virtual ~CancelHandler() = default;
    virtual void OnCancel(EventData& data) = 0;
};

// The nearest object, from this one up, that has a running component with that handler.
template <class Handler> SceneObject* FindReceiver(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

// Calls the handler of each running component of the object, if there is an object:
// Deliver(object, &PointerClickHandler::OnPointerClick, data).
template <class Handler, class Data>
void Deliver(SceneObject* object, void (Handler::*handle)(Data&), std::type_identity_t<Data>& data) {
    // A handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) Guarded([&] { (handler->*handle)(data); });
    }
}

// Delivers to the nearest receiver from the object up, and returns it.
template <class Handler, class Data>
SceneObject* DeliverUpwards(SceneObject* object, void (Handler::*handle)(Data&), std::type_identity_t<Data>& data) {
    SceneObject* receiver = FindReceiver<Handler>(object);
    Deliver(receiver, handle, data);
    return receiver;
}

}  // namespace Engine
