#pragma once

#include "ui/input/PointerModuleBase.h"

namespace Corvane::InputSystem {

// The input module for the mouse and the keyboard: each of the three buttons presses, drags and clicks like a finger,
// the pointer enters and leaves objects while no button is down, the wheel goes to the list under the pointer, and
// arrow keys, Enter and the back key go to the selected object.
class DesktopPointerModule : public PointerModuleBase {
public:
    bool IsSupported() const override { return true; }
    bool ShouldActivate() const override;
    void Process() override;
    // The mouse no longer points for it, so it leaves what it was over.
    void Deactivate() override;

    float inputActionsPerSecond = 10;

private:
    void SendButtons();
    void SendHover();
    void SendScroll();
    bool SendMove();

    double previousActionTime = -infinity;
    PointerEventData hover;  // The mouse while no button is down.
};

}  // namespace Corvane::InputSystem
