#pragma once

#include "simulation/circuit/CircuitElement.h"

namespace Corvane::Sim {

// An ideal current source, which is what a power plant is to the solver. The current flows from post 0 to post 1.
class Current : public CircuitElement {
public:
    using CircuitElement::CircuitElement;

    void Init(int ax, int ay, int bx, int by) override { Init(ax, ay, bx, by, 0); }
    void Init(int ax, int ay, int bx, int by, float value);
    void Stamp() override;
    float VoltageDiff() const override { return volts[1] - volts[0]; }

    float CurrentValue() const { return currentValue; }
    // A new value asks for an analysis, and takes effect with it.
    void SetCurrentValue(float value);

private:
    float currentValue = 0;
};

}  // namespace Corvane::Sim
