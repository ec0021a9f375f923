/*
 * Ties its post to node 0 through a source of 0 V, whose solved current SetCurrent negates.
 */
#include "simulation/circuit/Ground.h"

#include "simulation/circuit/Circuit.h"

namespace Corvane::Sim {

void Ground::Init(int ax, int ay, int bx, int by) {
    CircuitElement::Init(ax, ay, bx, by);
    type = ElementType::GROUND;
}

void Ground::Stamp() {
    circuit->GetStamp().VoltageSource(0, nodes[0], voltSource, 0);
}

}  // namespace Corvane::Sim
