#pragma once

#include "level/tutorials/TutorialBase.h"

// Lessons that lead through a fixed chain of steps.
namespace Corvane {

// The wheel: select the plant, and turn it until its production is about right.
class Tutorial01 final : public TutorialBase {
    bool Begin() override;
    void Step1();
    void Step2();

    bool didSwipe = false;
};

// Overload: a small tower trips, and the player replaces it by a medium one.
class Tutorial05 final : public TutorialBase {
    bool Begin() override;
    Routine Step0();
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step8();
    void Step9();
    void LoopCheck();
    ICircuitEntityBehaviour* Cable() const;
};

}  // namespace Corvane
