/*
 * Turns each kind of target into a canvas position by dividing its place on the screen by the
 * canvas scale, so 400 at scale 2 gives 200.
 */
#include "ui/tutorial/HintTarget.h"

#include "engine/render/Camera.h"

namespace Corvane::UI {

// This always counts as a target: with both pointers null the point itself serves, even at the
// origin.
HintTarget::HintTarget(SceneObject* uiElement, SceneObject* worldObject, Vec3 worldPoint)
    : element(uiElement ? uiElement->GetComponent<RectTransform>() : nullptr), object(worldObject), point(worldPoint),
      any(true) {}

Vec2 HintTarget::Position(float scale) const {
    if (!any) return {};
    if (element) return Vec2(element->WorldCenter()) / scale;
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(WorldPoint())) / scale : Vec2{};
}

}  // namespace Corvane::UI
