#include "ui/tutorial/HintTarget.h"

#include "engine/render/Camera.h"

namespace Corvane::UI {

HintTarget::HintTarget(SceneObject* uiElement, SceneObject* worldObject, Vec3 worldPoint)
    : element(uiElement ? uiElement->GetComponent<RectTransform>() : nullptr), object(worldObject), point(worldPoint) {}

Vec2 HintTarget::ScreenPoint() const {
    if (element) return element->WorldCenter();
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(WorldPoint())) : Vec2{};
}

}  // namespace Corvane::UI
