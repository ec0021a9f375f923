#pragma once

#include "engine/scene/Event.h"
#include "messages/Forward.h"

#include <memory>
#include <string_view>

namespace Corvane::Sim {

// The solver as the game sees it: the board's one circuit, the monitor that groups it, and a frame's worth of solving.
class Simulator {
public:
    Simulator();
    ~Simulator();

    // Analyses the circuit if it has changed, and otherwise steps it while game time runs.
    void Update();
    // Empties the circuit.
    void Dispose();
    void Err(std::string_view text, const CircuitElement* element) const;

    Circuit& GetCircuit() const { return *circuit; }
    CircuitMonitor& GetCircuitMonitor() const { return *monitor; }

    // Raised after each successful run, with its budget in seconds.
    Event<float> OnUpdate;

private:
    // The share of the frame time that the solver may spend on further steps.
    static constexpr float simulatorSpeed = 0.01f;

    std::unique_ptr<Circuit> circuit;
    std::unique_ptr<CircuitMonitor> monitor;
};

}  // namespace Corvane::Sim
