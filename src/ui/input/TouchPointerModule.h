#pragma once

#include "ui/input/PointerModuleBase.h"

namespace Corvane::InputSystem {

// The input module for fingers, which the tests and play scripts use as well. The mouse's left button, which is a
// finger too, is left to the desktop module with the other two.
class TouchPointerModule : public PointerModuleBase {
public:
    bool IsSupported() const override { return true; }
    bool ShouldActivate() const override;
    void Process() override;

private:
    // A finger that is lifted has left what it was over.
    void Lift(PointerEventData& pointer) override;
};

}  // namespace Corvane::InputSystem
