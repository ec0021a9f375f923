#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/canvas/EventSystem.h"
#include "messages/Forward.h"

#include <map>

namespace Corvane::InputSystem {

// Turns presses, moves and releases into events for the objects under the pointer. Its own object gets the events of
// every press and release as well, whatever was hit: that is how the input modes hear each tap on the world.
class PointerModuleBase : public InputModule {
public:
    // Lets go of whatever is still pressed.
    void Deactivate() override;

protected:
    // The pointer's record, brought up to date with its place and what lies there.
    PointerEventData& Track(int pointerId, Vec2 position);
    void Press(PointerEventData& pointer);
    void Move(PointerEventData& pointer);
    void Release(PointerEventData& pointer);
    // A pointer that was let go. The default releases it and forgets it.
    virtual void Lift(PointerEventData& pointer);
    void Forget(const PointerEventData& pointer);
    // Tells the objects that the pointer leaves and enters, from the object up.
    void Hover(PointerEventData& pointer, SceneObject* object);

    template <class Handler, class Data>
    void DeliverAndEcho(SceneObject* receiver, void (Handler::*handle)(Data&), std::type_identity_t<Data>& data) {
        Deliver(receiver, handle, data);
        Deliver(&Object(), handle, data);
    }

private:
    void Drag(PointerEventData& pointer);
    int CountClick(SceneObject* receiver);

    std::map<int, PointerEventData> pointers;
    Ref<SceneObject> lastPressed;
    double lastPressTime = -infinity;
    int clickCount = 0;
};

}  // namespace Corvane::InputSystem
