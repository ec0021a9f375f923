#pragma once

#include "simulation/circuit/CircuitElement.h"

namespace Corvane::Sim {

// Holds its one post, the first end point, at 0 V.
class Ground : public CircuitElement {
public:
    using CircuitElement::CircuitElement;

    void Init(int ax, int ay, int bx, int by) override;
    void Stamp() override;
    bool HasGroundConnection(int) const override { return true; }
    int GetPostCount() const override { return 1; }
    void SetCurrent(int, float solved) override { current = -solved; }
    int GetVoltageSourceCount() const override { return 1; }
    float VoltageDiff() const override { return 0; }
};

}  // namespace Corvane::Sim
