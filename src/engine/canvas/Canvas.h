#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

struct RaycastResult;

enum class CanvasSpace { Screen, World };

// Shows the graphics on and under its object, parents first and siblings in order, and lets fingers find them.
// Switching it off hides them while their components keep running. A screen canvas covers the screen, over everything
// that cameras draw; one inside another is just a part of it that can be switched, unless it has a sorting order.
class Canvas : public CanvasComponent {
public:
    explicit Canvas(CanvasSpace canvasSpace = CanvasSpace::Screen) : space(canvasSpace) {}

    // Brings every size and place up to date now instead of at the end of the frame.
    static void UpdateLayouts();
    // The topmost graphic that takes a finger at that point, on the screen canvases or on those in the world.
    static RaycastResult HitAt(Vec2 screenPoint, CanvasSpace space);

    CanvasSpace Space() const { return space; }
    // Screen pixels to a unit of this canvas.
    float ScaleFactor() const;
    // The camera that a world canvas is touched through; none for a screen canvas.
    Camera* EventCamera() const;
    // True when it and all canvases around it are on.
    bool IsShown() const;

    // A higher one lies on top. Equal ones keep the order of their objects in the scene.
    int SortingOrder() const { return sortingOrder.value_or(0); }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool IsSortedAlone() const { return sortingOrder || !Outer(); }

    void FitToScreen();

    Ref<Camera> worldCamera;  // Unless set, the main camera.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { GetRect().parts.canvas = nullptr; }
    void OnLayout() override;

    Canvas* Outer() const;

    CanvasSpace space;
    std::optional<int> sortingOrder;
    std::uint32_t fittedPose = 0;
    Vec3 fittedScreen;  // Width, height and scale.
};

// Says how many pixels make a unit of the screen canvas on its object. Until it is given a factor, the screen is
// `referenceHeight` units high.
class CanvasScaler : public Component {
public:
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    // The height of the interface in units, on every screen that is not given its own.
    static constexpr float defaultReferenceHeight = 500;
    float referenceHeight = defaultReferenceHeight;

private:
    std::optional<float> scaleFactor;
};

// Fades or disables everything on and under its object.
class CanvasGroup : public CanvasComponent {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

private:
    void OnEnable() override { GetRect().parts.group = this; }
    void OnDisable() override { GetRect().parts.group = nullptr; }
};

// Cuts the children of its object off at its edges, for the eye and for the finger.
class RectMask : public CanvasComponent {
    void OnEnable() override { GetRect().parts.mask = this; }
    void OnDisable() override { GetRect().parts.mask = nullptr; }
};

}  // namespace Engine
