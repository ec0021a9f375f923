/*
 * Joins two nodes through a source while closed; CalculateCurrent clears the current when open and
 * otherwise leaves it as it is.
 */
#include "simulation/circuit/Switch.h"

#include "simulation/circuit/Circuit.h"

namespace Corvane::Sim {

void Switch::Init(int ax, int ay, int bx, int by, bool isOpen) {
    CircuitElement::Init(ax, ay, bx, by);
    type = ElementType::SWITCH;
    open = isOpen;
}

void Switch::Stamp() {
    if (!open) circuit->GetStamp().VoltageSource(nodes[0], nodes[1], voltSource, 0);
}

void Switch::CalculateCurrent() {
    if (open) current = 0;
}

}  // namespace Corvane::Sim
