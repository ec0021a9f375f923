#include "engine/platform/Time.h"
#include "simulation/circuit/Circuit.h"

namespace Corvane::Sim {

bool Circuit::Run(double budget) {
    if (!analysisHolds) return false;
    const double start = Time::RealTime();
    for (int step = 0; step < updateIterations; ++step) {
        const StepResult result = Step();
        if (result == StepResult::Failed) return false;
        // Once a step has repeated the one before it, so would all the rest.
        if (result == StepResult::Settled || Time::RealTime() - start >= budget) break;
    }
    return true;
}

Circuit::StepResult Circuit::Step() {
    for (const auto& element : Elements()) element->StartIteration();

    StepResult result = StepResult::Settled;
    converged = false;
    for (int pass = 0; pass < updateIterations; ++pass) {
        reduced.Restore();
        for (const auto& element : Elements()) element->Update();
        // A linear circuit solves every step with the factors of its analysis, so those are what must be numbers.
        if (!reduced.Assemble() || (!circuitNonLinear && !reduced.FactorsAreFinite())) {
            Report("nan/infinite matrix!");
            return StepResult::Failed;
        }
        // The loads have now seen a sound solution and entered their values again.
        if (converged) return result;

        if (!reduced.Factor()) {
            Report("Singular matrix!");
            return StepResult::Failed;
        }
        if (reduced.Solve()) result = StepResult::Moved;
        WriteBack();
        if (!circuitNonLinear) return result;
    }
    // Only this step gives up; the run goes on with the next one.
    Report("Convergence failed!");
    return StepResult::Moved;
}

// Node voltages come first, so an element with a voltage source ends up with that source's solved current.
void Circuit::WriteBack() {
    const int nodeVariables = nodeList.Count() - 1;
    converged = false;
    for (int variable = 0; variable < full.Size(); ++variable) {
        const RowInfo& info = full.rows[variable];
        const float value = info.type == RowInfo::ROW_CONST ? info.value : reduced.Solution(info.mapCol);
        if (std::isnan(value)) return;

        if (variable < nodeVariables) {
            for (const auto& [element, post] : nodeList[variable + 1].links) element->SetNodeVoltage(post, value);
        } else {
            const int source = variable - nodeVariables;
            voltageSources[source]->SetCurrent(source, value);
        }
    }
    converged = true;
}

}  // namespace Corvane::Sim
