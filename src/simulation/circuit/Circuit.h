#pragma once

#include "simulation/circuit/CircuitNode.h"
#include "simulation/circuit/ElementRegistry.h"
#include "simulation/circuit/FindPathInfo.h"
#include "simulation/circuit/Stamp.h"
#include "simulation/solver/FullSystem.h"
#include "simulation/solver/ReducedSystem.h"

namespace Corvane::Sim {

// Solves all elements of the board together, connected or not, by modified nodal analysis: one unknown per node
// voltage and one per voltage-source current. Analyze sets up the equations after a change; Run solves them.
class Circuit : public ElementRegistry {
public:
    explicit Circuit(Simulator& owner) : simulator(owner) {}
    Circuit(const Circuit&) = delete;
    Circuit& operator=(const Circuit&) = delete;

    // Clears NeedAnalyzing, unless there are no elements or it had to report a failure.
    void Analyze();

    // Takes one step, and up to four more while the budget (seconds of the host's clock) lasts and the solution
    // still moves or a step failed to converge. False if the circuit cannot be stepped. Allocates nothing.
    bool Run(double budget);

    void Stop() { SetNeedAnalyzing(false); }
    void Dispose();

    // For the elements, while they are being stamped or updated.
    Stamp& GetStamp() { return stamp; }
    void SetConverged(bool value) { converged = value; }
    void UpdateVoltageSource(int /*a*/, int /*b*/, int source, float v) { stamp.RightSide(stamp.SourceRow(source), v); }

    const CircuitNodeList& NodeList() const { return nodeList; }
    const CircuitNode& GetCircuitNode(int node) const { return nodeList[node]; }
    FullSystem& Full() { return full; }
    ReducedSystem& Reduced() { return reduced; }
    bool NeedsMap() const { return circuitNeedsMap; }

    template <class T> static void SetCapacity(std::vector<T>& list, std::size_t size) { list.reserve(size); }
    static int HashCoord(int x, int y) { return y + x * 31; }

private:
    enum class StepResult { Moved, Settled, Failed };

    // The most steps of one run, and the most solves of one step.
    static constexpr int updateIterations = 5;

    Point GroundPosition() const;
    void BuildNodes();
    void NumberVoltageSources();
    void TieFloatingNodes();
    void TieToGround(int node);
    void CloseOver(int start);
    bool CheckSources();
    bool HasPathAround(const CircuitElement& element, FindPathType question);
    bool BuildReducedSystem();
    StepResult Step();
    void WriteBack();
    void Report(const char* text, const CircuitElement* element = nullptr);

    Simulator& simulator;
    Stamp stamp{*this};
    FindPathInfo pathFinder{*this};
    CircuitNodeList nodeList;
    std::vector<CircuitElement*> voltageSources;
    std::vector<char> closure;  // Per node: it has a way to ground.
    std::vector<int> frontier;
    FullSystem full;
    ReducedSystem reduced;
    bool circuitNonLinear = false;
    bool circuitNeedsMap = false;
    bool converged = false;
};

}  // namespace Corvane::Sim
