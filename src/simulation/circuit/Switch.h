#pragma once

#include "simulation/circuit/CircuitElement.h"

namespace Corvane::Sim {

// A source of 0 V while closed, and nothing while open. A change takes effect with the next analysis.
class Switch : public CircuitElement {
public:
    using CircuitElement::CircuitElement;

    void Init(int ax, int ay, int bx, int by) override { Init(ax, ay, bx, by, false); }
    virtual void Init(int ax, int ay, int bx, int by, bool isOpen);
    void Stamp() override;
    void CalculateCurrent() override;
    bool GetConnection(int, int) const override { return !open; }
    int GetVoltageSourceCount() const override { return open ? 0 : 1; }

    bool Open() const { return open; }
    void Toggle() { open = !open; }

private:
    bool open = false;
};

}  // namespace Corvane::Sim
