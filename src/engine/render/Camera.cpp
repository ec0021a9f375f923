/*
 * Keeps the list of enabled cameras and converts between world and screen. Cameras enter and leave
 * the list as they are switched on and off, and Main and All read it. Each conversion takes a
 * fresh View, so it follows the object's current position.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

// The pointers don't own their cameras.
std::vector<Camera*>& Cameras() {
    return PerRun<std::vector<Camera*>>();
}

}  // namespace

Camera* Camera::Main() {
    const auto main = std::ranges::find_if(Cameras(), &Camera::isMain);
    return main == Cameras().end() ? nullptr : *main;
}

std::span<Camera* const> Camera::All() {
    return Cameras();
}

View Camera::GetView() const {
    return {.position = Object().Position(),
            .rotation = Object().Rotation(),
            .orthographic = orthographic,
            .fieldOfView = fieldOfView,
            .orthographicSize = orthographicSize,
            .nearClip = nearClipPlane,
            .farClip = farClipPlane,
            .pixelWidth = PixelWidth(),
            .pixelHeight = PixelHeight(),
            .cullingMask = cullingMask,
            .clearsColor = clearsColor,
            .background = backgroundColor};
}

int Camera::PixelWidth() const {
    // At least one pixel, so that a window without area causes no division by zero in Aspect or
    // the conversions.
    return target ? target->Width() : std::max(Screen::Width(), 1);
}
int Camera::PixelHeight() const {
    return target ? target->Height() : std::max(Screen::Height(), 1);
}

// The scale leaves z alone: on a 1920 by 1080 screen, viewport (0.5, 0.5, 10) becomes (960, 540,
// 10).
Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * PixelScale();
}
Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / PixelScale());
}
Ray Camera::ScreenPointToRay(Vec2 point) const {
    return GetView().ViewportRay(point / Vec2{PixelScale()});
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

}  // namespace Engine
