#pragma once

#include "messages/Forward.h"

#include <vector>

namespace Corvane::Sim {

// One connected circuit. A change of the wiring replaces the record; a change of supply or demand updates it.
struct CircuitData {
    std::vector<ICircuitEntityBehaviour*> entities;  // The last spawned first.

    // Of those that are switched on.
    int consumers = 0;
    int producers = 0;
    float consumption = 0;
    float production = 0;

    float Hz = 0;
};

}  // namespace Corvane::Sim
