#include "presentation/effects/PositionAtFarFrustum.h"

#include "engine/render/Camera.h"
#include "framework/Messenger.h"
#include "messages/InputMessages.h"

namespace Corvane {
namespace {

constexpr float insideClipPlane = 0.01f;

}  // namespace

void PositionAtFarFrustum::OnStart() {
    if (!cam) cam = Camera::Main();
    Messenger::AddListener<NCameraPositionChange>(this, [this](const NCameraPositionChange&) { Fit(); });
    Messenger::AddListener<NCameraZoomChange>(this, [this](const NCameraZoomChange&) { Fit(); });
}

// No message tells of a resized window.
void PositionAtFarFrustum::OnLateUpdate() {
    if (cam && Lens() != fittedLens) Fit();
}

// The width and height of the picture at the plane, and how far ahead that is.
Vec3 PositionAtFarFrustum::Lens() const {
    const float distance = isNearPlane ? cam->nearClipPlane + insideClipPlane : cam->farClipPlane - insideClipPlane;
    const float height = 2 * distance * std::tan(cam->fieldOfView * degToRad / 2);
    return {height * cam->Aspect(), height, distance};
}

void PositionAtFarFrustum::Fit() {
    if (!cam) return;
    fittedLens = Lens();
    Object().SetPosition(cam->Object().Position() + cam->Object().Forward() * fittedLens.z);
    Object().SetLocalScale(Vec3{fittedLens.x, 0, fittedLens.y} / planeSize);
}

}  // namespace Corvane
