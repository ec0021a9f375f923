#pragma once

#include "engine/canvas/PointerEventData.h"
#include "engine/scene/Component.h"

namespace Engine {

// Finds objects of the world under a pointer for the event system, while it and its camera are on.
class Raycaster : public Component {
public:
    // Appends what it hits, nearest first.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Turns one kind of raw input into events. It sits on the event system's object.
class InputModule : public Component {
public:
    virtual bool IsSupported() const = 0;
    virtual bool ShouldActivate() const = 0;
    virtual void UpdateModule() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void Process() = 0;
};

// Lets one of the input modules of its object deliver events, at the very start of each frame, and knows which object
// is selected.
class EventSystem : public Component {
public:
    static constexpr float pixelDragThreshold = 10;

    // What a finger at that point would hit: screen canvases come first, then the cameras from the topmost down, and
    // for each camera its canvases before its colliders.
    static RaycastResult HitAt(Vec2 screenPoint);
    // Where on the screen the middle of an element of any canvas is.
    static Vec2 ScreenPointOf(const RectTransform& rect);
    // The screen rectangle around it.
    static Rect ScreenRectOf(const RectTransform& rect);

    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    InputModule* CurrentModule() const { return current; }

private:
    void OnInput() override;
    void OnDisable() override { SwitchTo(nullptr); }
    void SwitchTo(InputModule* module);

    Ref<InputModule> current;
};

}  // namespace Engine
