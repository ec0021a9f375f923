#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// A box around its object; with `useCamera`, what the orthographic camera there sees.
class ContentBounds : public Component {
public:
    // Relative to the object. A camera's box follows the shape of the window.
    Bounds GetBounds() const;

    Bounds bounds{{}, {}};
    bool useCamera = false;

private:
    void OnCreate() override;

    Ref<Camera> camera;
};

// Pulls its target back inside a box, softly, whenever no finger is holding it outside.
class TransformBounds : public Component {
public:
    void OnPointerMove(Vec2 /*delta*/) { isPointerMoving = true; }
    bool isOutsideBounds() const { return outsideBounds; }
    // Relative to the object.
    Bounds GetBounds() const { return bounds; }

    Ref<ContentBounds> target;
    Vec3 useAxis{1};
    Bounds bounds{{}, {}};
    float bounceSpeed = 5;

private:
    void OnLateUpdate() override;

    bool isPointerMoving = false;
    bool outsideBounds = false;
};

}  // namespace Corvane
