/*
 * Stamps a fixed current between two nodes, so a new value reaches the solution only through
 * another analysis.
 */
#include "simulation/circuit/Current.h"

#include "simulation/circuit/Circuit.h"

namespace Corvane::Sim {

void Current::Init(int ax, int ay, int bx, int by, float value) {
    CircuitElement::Init(ax, ay, bx, by);
    type = ElementType::CURRENT;
    currentValue = value;
}

void Current::Stamp() {
    // No solve hands this current back, so it is stored here for Power.
    current = currentValue;
    circuit->GetStamp().CurrentSource(nodes[0], nodes[1], current);
}

void Current::SetCurrentValue(float value) {
    if (value != currentValue) circuit->SetNeedAnalyzing(true);
    currentValue = value;
}

}  // namespace Corvane::Sim
