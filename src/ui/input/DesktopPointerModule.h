#pragma once

#include "ui/input/PointerModuleBase.h"

namespace Corvane::InputSystem {

// The input module for the keyboard and the mouse wheel: arrow keys, Enter and the back key go to the selected object,
// and the wheel to the list under the pointer. The mouse button is left to the touch module, which gets it as a finger.
class DesktopPointerModule : public PointerModuleBase {
public:
    bool IsSupported() const override { return true; }
    bool ShouldActivate() const override;
    void Process() override;

    float inputActionsPerSecond = 10;

private:
    void SendScroll();
    bool SendMove();

    double previousActionTime = -infinity;
};

}  // namespace Corvane::InputSystem
