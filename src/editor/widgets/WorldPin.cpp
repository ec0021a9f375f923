/*
 * Moves an element over the projection of a world point in each late update, while it is shown.
 */
#include "editor/widgets/WorldPin.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

namespace Corvane {

void WorldPin::OnCreate() {
    canvas = &Object().GetOrAddComponent<Canvas>();
    // Positions then count from the parent's lower left corner, as OnLateUpdate assumes.
    GetRect().SetAnchors(Anchor::bottomLeft);
    Hide();
}

void WorldPin::Show(Vec3 worldPoint) {
    point = worldPoint;
    Show();
}

void WorldPin::Show() {
    canvas->SetEnabled(true);
}

void WorldPin::Hide() {
    canvas->SetEnabled(false);
}

bool WorldPin::IsShown() const {
    return canvas->Enabled();
}

void WorldPin::OnLateUpdate() {
    const Camera* camera = IsShown() ? Camera::Main() : nullptr;
    if (!camera) return;
    RectTransform& rect = GetRect();
    const RectTransform& room = *rect.Parent();
    const std::optional<Vec2> local = room.ScreenToLocal(Vec2(camera->WorldToScreenPoint(point)));
    if (!local) return;
    // The pivot's distance from the element's lower left corner. With a width of 100, a pivot of
    // 0.5 and a parent 800 wide, x stays between 50 and 750.
    const Vec2 lowest = rect.Size() * rect.Pivot();
    const Vec2 highest = room.Size() - rect.Size() + lowest;
    rect.SetAnchoredPosition(glm::min(glm::max(*local - room.LocalRect().min, lowest), highest));
}

}  // namespace Corvane
