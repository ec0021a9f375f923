#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/scene/PerRun.h"
#include "messages/Forward.h"

namespace Corvane::InputSystem {

// Keeps a touch that begins on its object from moving the camera.
class CameraPaningBlocker : public Component, public PointerDownHandler {
public:
    // The gesture detector clears it once no finger is down.
    static bool& locked() { return PerRun<Lock>().locked; }

    void OnPointerDown(PointerEventData& /*data*/) override { locked() = true; }

private:
    struct Lock {
        bool locked;
    };
};

}  // namespace Corvane::InputSystem
