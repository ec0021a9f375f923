/*
 * Measures a content box and eases its object back when it leaves the allowed box. The pull
 * happens in OnLateUpdate and pauses in a frame in which OnPointerMove was called.
 */
#include "ui/map/MapBounds.h"

#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "framework/D.h"

namespace Corvane {

Bounds ContentBounds::GetBounds() const {
    if (!camera) return bounds;
    // orthographicSize is half the height: size 5 and aspect 2 give a box 20 wide and 10 high.
    const Vec2 half = Vec2{camera->Aspect(), 1} * camera->orthographicSize;
    return {{-half, camera->nearClipPlane}, {half, camera->farClipPlane}};
}

void ContentBounds::OnCreate() {
    if (!useCamera) return;
    Camera* own = GetComponent<Camera>();
    if (!own) return D::Warn("ContentBounds is missing a Camera on", Object().name);
    if (!own->orthographic) return D::Warn("ContentBounds doesn't work with a non-orthographic camera");
    camera = own;
    bounds = GetBounds();
}

void TransformBounds::OnLateUpdate() {
    SceneObject& moved = target->Object();
    const Vec3 apart = Object().Position() - moved.Position();
    const Bounds content = target->GetBounds();
    const Vec3 toMin = apart + bounds.min - content.min, toMax = apart + bounds.max - content.max;

    Vec3 offset;
    // For a box from 0 to 10, content from 4 to 12 gives -2 and content from -3 to 5 gives 3.
    // Content inside gives 0.
    for (int axis = 0; axis < 3; ++axis) offset[axis] = toMax[axis] < 0 ? toMax[axis] : std::max(toMin[axis], 0.0f);
    offset *= useAxis;

    // The pull only ever comes near the edge. What is left of it must not go on stopping every glide.
    constexpr float closeEnough = 1e-3f;
    outsideBounds = glm::length(offset) > closeEnough;
    if (outsideBounds && !isPointerMoving) {
        // The cap at 1 keeps a long frame from carrying the target past the edge.
        moved.SetPosition(moved.Position() + offset * std::min(1.0f, Time::Delta() * bounceSpeed));
    }
    isPointerMoving = false;
}

}  // namespace Corvane
