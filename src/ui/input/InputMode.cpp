/*
 * Decides which touches on the world become messages and which belong to the camera.
 * CameraInputMode holds events back while the camera is dragged or pinched, and DefaultInputMode
 * turns the rest into presses, releases and clicks. They share GameFlags::IgnoreClick: the camera
 * mode raises it, and a release that reaches the default mode lowers it.
 */
#include "ui/input/InputMode.h"

#include "engine/canvas/EventSystem.h"
#include "engine/platform/Time.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "messages/GameFlags.h"
#include "messages/InputMessages.h"
#include "ui/camera/TouchCamera.h"
#include "ui/input/WorldRaycaster.h"

namespace Corvane {
namespace {

constexpr LayerMask Bit(LayerName layer) {
    return LayerBit(static_cast<int>(layer));
}
constexpr LayerMask boardLayers = Bit(LayerName::DEFAULT) | Bit(LayerName::GROUND) | Bit(LayerName::ENTITIES);

// Hitting nothing or any other layer, cables included, gives DEFAULT, so listeners need the hit
// object to tell these apart.
LayerName MaskToLayerName(const SceneObject* hit) {
    const LayerName layer = hit ? static_cast<LayerName>(hit->layer) : LayerName::DEFAULT;
    return layer == LayerName::GROUND || layer == LayerName::ENTITIES ? layer : LayerName::DEFAULT;
}

template <class Click> void DispatchClick(const PointerEventData& data) {
    SceneObject* hit = data.currentHit.object;
    Messenger::Dispatch(
        Click{&data, MaskToLayerName(hit), hit, hit ? hit->GetComponent<IGameEntityBehaviour>() : nullptr});
}

}  // namespace

void CameraInputMode::SwitchTo(WorldRaycaster& raycaster) {
    raycaster.eventMask = boardLayers;
}

bool CameraInputMode::OnPointerDown(const PointerEventData&) {
    GameFlags::IgnoreClick() = true;
    return true;
}

// A release that ends a camera movement stops here with the flag still raised; otherwise the mode
// below gets it.
bool CameraInputMode::OnPointerUp(const PointerEventData&) {
    if (!IsCameraActive()) return true;
    GameFlags::IgnoreClick() = true;
    return false;
}

// Without a camera the mode counts as idle.
bool CameraInputMode::IsCameraActive() const {
    return touchCamera && (touchCamera->IsDragging() || touchCamera->IsPinching());
}

void DefaultInputMode::SwitchTo(WorldRaycaster& raycaster) {
    raycaster.eventMask = boardLayers | Bit(LayerName::CABLES);
}

bool DefaultInputMode::OnPointerDown(const PointerEventData& data) {
    EventSystem::SetSelected(data.currentHit.object);
    Messenger::Dispatch(NPointerDown{&data, MaskToLayerName(data.currentHit.object)});
    return true;
}

bool DefaultInputMode::OnPointerUp(const PointerEventData& data) {
    GameFlags::IgnoreClick() = false;
    EventSystem::SetSelected(nullptr);
    Messenger::Dispatch(NPointerUp{&data});
    return true;
}

bool DefaultInputMode::OnPointerClick(const PointerEventData& data) {
    // Fingers that leave a pinch are no taps; the wheel of a mouse would otherwise select and fly at every notch.
    if (touchCamera->IsPinching()) return true;

    const double now = Time::RealTime();
    // Both limits are strict. A second tap 0.2 seconds later and 4 units away makes a double
    // click, though the first has already been sent as a single one.
    if (lastClickTime && now < *lastClickTime + maxDoubleClickTime &&
        glm::distance(lastClickPosition, data.position) < maxDoubleClickDistance) {
        // Forgetting the time makes a quick third tap start anew instead of pairing again.
        lastClickTime.reset();
        DispatchClick<NPointerDoubleClick>(data);
    } else if (!touchCamera->IsDragging()) {
        lastClickTime = now;
        lastClickPosition = data.position;
        DispatchClick<NPointerClick>(data);
    }
    return true;
}

}  // namespace Corvane
