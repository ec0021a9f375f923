#pragma once

#include "ui/input/PointerModuleBase.h"

namespace Corvane::InputSystem {

// The input module for fingers, which the tests and play scripts use as well. The mouse's left button, which is a
// finger too, is left to the desktop module with the other two, except where no screen is touched: there it is the
// finger.
class TouchPointerModule : public PointerModuleBase {
public:
    bool IsSupported() const override;
    bool ShouldActivate() const override;
    void Process() override;

    // Lets the module work on a device without a touch screen, with the mouse as its finger.
    bool allowActivationOnStandalone = false;

private:
    // A finger that is lifted has left what it was over.
    void Lift(PointerEventData& pointer) override;
};

}  // namespace Corvane::InputSystem
