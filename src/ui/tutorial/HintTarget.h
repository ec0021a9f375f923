#pragma once

#include "engine/canvas/RectTransform.h"
#include "messages/Forward.h"

namespace Corvane::UI {

// What a hand or the text box points at: an element of the interface, an object on the board, or a place in the world.
class HintTarget {
public:
    HintTarget() = default;
    // The first of the three that is given.
    HintTarget(SceneObject* uiElement, SceneObject* worldObject, Vec3 worldPoint);

    // None unless it is an element of the interface.
    const RectTransform* Element() const { return element; }
    Vec3 WorldPoint() const { return object ? object->Position() : point; }
    // In pixels; of an element, its middle.
    Vec2 ScreenPoint() const;

private:
    Ref<RectTransform> element;
    Ref<SceneObject> object;
    Vec3 point;
};

}  // namespace Corvane::UI
