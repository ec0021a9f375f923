#pragma once

#include "engine/canvas/RectTransform.h"
#include "messages/Forward.h"

namespace Corvane::UI {

// What a hand or the text box points at: an element of the interface, an object on the board, or a place in the world.
// All three find their target's place on the canvas in the same way.
class HintTarget {
public:
    HintTarget() = default;
    // The first of the three that is given.
    HintTarget(SceneObject* uiElement, SceneObject* worldObject, Vec3 worldPoint);

    explicit operator bool() const { return any; }
    // None unless it is an element of the interface.
    const RectTransform* Element() const { return element; }
    Vec3 WorldPoint() const { return object ? object->Position() : point; }
    // In the units of a canvas scaled by that factor; of an element, its middle. With no target, the lower left.
    Vec2 Position(float scale) const;

private:
    Ref<RectTransform> element;
    Ref<SceneObject> object;
    Vec3 point;
    bool any = false;
};

}  // namespace Corvane::UI
