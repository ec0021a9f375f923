#pragma once

#include "ui/input/PointerModuleBase.h"

namespace Corvane::InputSystem {

// The input module for the keyboard: arrow keys, Enter and the back key go to the selected object. The mouse is left
// to the touch module, which gets it as a finger.
class DesktopPointerModule : public PointerModuleBase {
public:
    bool IsSupported() const override { return true; }
    bool ShouldActivate() const override;
    void Process() override;

    float inputActionsPerSecond = 10;

private:
    bool SendMove();

    double previousActionTime = -infinity;
};

}  // namespace Corvane::InputSystem
