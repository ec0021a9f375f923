/*
 * Gives each frame to one job: analysing a circuit that has changed or, while time runs, stepping
 * it, with a failed run sent back for analysis.
 */
#include "simulation/Simulator.h"

#include "framework/D.h"
#include "framework/PlexaTime.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/circuit/Circuit.h"

#include <fmt/core.h>

namespace Corvane::Sim {

Simulator::Simulator() : circuit(std::make_unique<Circuit>(*this)), monitor(std::make_unique<CircuitMonitor>()) {
    CircuitElement::Init(circuit.get());
}

Simulator::~Simulator() {
    // Members outlive this body, so the elements lose their circuit before it is destroyed.
    CircuitElement::Init(nullptr);
}

void Simulator::Update() {
    // Tested before the pause, so a board altered while paused is still analysed.
    if (circuit->NeedAnalyzing()) {
        circuit->Analyze();
        return;
    }
    if (PlexaTime::paused()) return;

    const float budget = PlexaTime::deltaTime() * simulatorSpeed;
    if (circuit->Run(budget)) {
        OnUpdate(budget);
    } else {
        circuit->SetNeedAnalyzing(true);
    }
}

void Simulator::Dispose() {
    circuit->Dispose();
}

void Simulator::Err(std::string_view text, const CircuitElement* element) const {
    D::Err(fmt::format("Simulator.Err: {} Element: {}", text, element ? element->ToString() : ""));
}

}  // namespace Corvane::Sim
