#pragma once

#include "ui/input/PointerModuleBase.h"

namespace Corvane::InputSystem {

// The input module for fingers. Every host has them, since a mouse arrives as one.
class TouchPointerModule : public PointerModuleBase {
public:
    bool IsSupported() const override { return true; }
    bool ShouldActivate() const override;
    void Process() override;
};

}  // namespace Corvane::InputSystem
