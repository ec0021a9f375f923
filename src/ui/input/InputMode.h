#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Owner.h"
#include "messages/Forward.h"

#include <optional>

namespace Corvane {

namespace InputSystem {
class WorldRaycaster;
}
using InputSystem::WorldRaycaster;

enum class GameContext { DEFAULT = 0, BUILD_ENTITY = 10, CAMERA_CONTROL = 20 };

// One way of reading touches on the world. A handler returns true to let the mode below have the event too.
class InputMode {
public:
    explicit InputMode(GameContext modeContext) : context(modeContext) {}
    virtual ~InputMode() = default;

    GameContext Context() const { return context; }

    // The mode has come to the top of the stack.
    virtual void SwitchTo(WorldRaycaster&) {}
    virtual bool OnPointerDown(const PointerEventData&) { return false; }
    virtual bool OnPointerUp(const PointerEventData&) { return false; }
    virtual bool OnPointerClick(const PointerEventData&) { return false; }
    virtual bool OnPointerExit(const PointerEventData&) { return false; }
    virtual bool OnBeginDrag(const PointerEventData&) { return false; }
    virtual bool OnDrag(const PointerEventData&) { return false; }
    virtual bool OnEndDrag(const PointerEventData&) { return false; }
    virtual bool OnScroll(const PointerEventData&) { return false; }
    virtual bool OnDrop(const PointerEventData&) { return false; }

private:
    GameContext context;
};

// Keeps the touches that pan or pinch the camera from the board.
class CameraInputMode : public InputMode {
public:
    explicit CameraInputMode(TouchCamera* camera) : InputMode(GameContext::CAMERA_CONTROL), touchCamera(camera) {}

    void SwitchTo(WorldRaycaster& raycaster) override;
    bool OnPointerDown(const PointerEventData& data) override;
    bool OnPointerUp(const PointerEventData& data) override;
    bool OnPointerClick(const PointerEventData&) override { return true; }
    bool OnPointerExit(const PointerEventData&) override { return !IsCameraActive(); }
    bool OnBeginDrag(const PointerEventData&) override { return !IsCameraActive(); }
    bool OnDrag(const PointerEventData&) override { return !IsCameraActive(); }
    bool OnEndDrag(const PointerEventData&) override { return !IsCameraActive(); }
    bool OnDrop(const PointerEventData&) override { return !IsCameraActive(); }

private:
    bool IsCameraActive() const;

    TouchCamera* touchCamera;
};

// Turns presses, releases, taps and double taps into messages.
class DefaultInputMode : public InputMode {
public:
    static constexpr float maxDoubleClickDistance = 10;
    static constexpr double maxDoubleClickTime = 0.3;

    explicit DefaultInputMode(TouchCamera* camera) : InputMode(GameContext::DEFAULT), touchCamera(camera) {}

    void SwitchTo(WorldRaycaster& raycaster) override;
    bool OnPointerDown(const PointerEventData& data) override;
    bool OnPointerUp(const PointerEventData& data) override;
    bool OnPointerClick(const PointerEventData& data) override;

private:
    TouchCamera* touchCamera;
    std::optional<double> lastClickTime;  // None once that click has been paired.
    Vec2 lastClickPosition;
};

}  // namespace Corvane
