#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Shapes.h"
#include "engine/render/Forward.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// What lies under a pointer.
struct RaycastResult {
    Ref<SceneObject> object;
    Raycaster* module = nullptr;  // None for a hit on a canvas.
    Camera* camera = nullptr;     // None for a hit on a screen canvas.
    float distance = 0;
    Vec3 worldPosition;
    Vec3 worldNormal;
    Vec2 screenPosition;
    int index = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// Base of everything that the event system delivers. A handler marks it used to tell later ones to keep off.
struct EventData {
    void Use() { used = true; }

    bool used = false;
};

// A press of a direction key.
struct MoveEventData : EventData {
    Vec2 direction;
};

// Which mouse button a pointer is. A finger counts as the left one.
enum class PointerButton { Left, Right, Middle };

// One pointer from its press to its release. Positions are screen pixels.
struct PointerEventData : EventData {
    // The controls of the interface answer the left button and fingers only.
    bool IsPrimary() const { return button == PointerButton::Left; }

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    RaycastResult currentHit;
    RaycastResult pressHit;

    Ref<SceneObject> pressReceiver;
    Ref<SceneObject> dragReceiver;
    std::vector<Ref<SceneObject>> hovered;  // From the object under the pointer up to its root.
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
};

}  // namespace Engine
