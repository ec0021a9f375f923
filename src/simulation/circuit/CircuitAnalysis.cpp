#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"

#include <algorithm>

namespace Corvane::Sim {
namespace {

constexpr float tieResistance = 100000;

// A resistance enters four cells of the matrix.
constexpr int cellsPerLoad = 4;

// A source that drives no current is a gap in the circuit: it needs no way round, and it grounds nothing. That is a
// running plant whose houses are all switched off, and failing over it would freeze every current on the board.
bool IsIdleSource(const CircuitElement& element) {
    return element.Type() == ElementType::CURRENT && element.GetCurrent() == 0;
}

bool MustNotCloseLoop(const CircuitElement& element) {
    return element.Type() == ElementType::WIRE ||
           (element.Type() == ElementType::VOLTAGE && element.GetPostCount() == 2);
}

}  // namespace

void Circuit::Analyze() {
    analysisHolds = false;
    nodeList.Reset(0);
    if (Elements().empty()) return;

    BuildNodes();
    NumberVoltageSources();
    full.Reset(nodeList.Count() - 1 + static_cast<int>(voltageSources.size()));
    circuitNeedsMap = false;
    for (const auto& element : Elements()) element->Stamp();
    TieFloatingNodes();

    analysisHolds = CheckSources() && BuildReducedSystem();
    if (analysisHolds) SetNeedAnalyzing(false);
}

void Circuit::Dispose() {
    RemoveAllElements();
    nodeList.Reset(0);
    voltageSources.clear();
}

// Without a ground element the first voltage source sets the level. Otherwise ground lies where no post can.
Point Circuit::GroundPosition() const {
    const auto firstOf = [this](ElementType type) {
        return std::ranges::find_if(Elements(), [type](const auto& element) { return element->Type() == type; });
    };
    if (firstOf(ElementType::GROUND) == Elements().end()) {
        if (const auto source = firstOf(ElementType::VOLTAGE); source != Elements().end()) return (*source)->GetPost(0);
    }
    return {-1, -1};
}

void Circuit::BuildNodes() {
    std::size_t posts = 0;
    for (const auto& element : Elements()) posts += element->GetPostCount();
    nodeList.Reset(posts + 1);
    nodeList.FindOrAdd(GroundPosition());

    for (const auto& element : Elements()) {
        for (int post = 0; post < element->GetPostCount(); ++post) {
            const int node = nodeList.FindOrAdd(element->GetPost(post));
            nodeList[node].links.push_back({element.get(), post});
            element->SetNode(post, node);
            if (node == 0) element->SetNodeVoltage(post, 0);
        }
    }
}

void Circuit::NumberVoltageSources() {
    voltageSources.clear();
    for (const auto& element : Elements()) {
        for (int n = 0; n < element->GetVoltageSourceCount(); ++n) {
            element->SetVoltageSource(n, static_cast<int>(voltageSources.size()));
            voltageSources.push_back(element.get());
        }
    }
}

// A group of nodes with no way to ground has no definite voltage, so it is tied to ground at its lowest node.
void Circuit::TieFloatingNodes() {
    closure.assign(nodeList.Count(), false);
    SetCapacity(frontier, closure.size());
    CloseOver(0);
    for (const auto& element : Elements()) {
        for (int post = 0; post < element->GetPostCount(); ++post) {
            if (element->HasGroundConnection(post)) CloseOver(element->GetNode(post));
        }
    }
    for (int node = 1; node < nodeList.Count(); ++node) {
        if (closure[node]) continue;
        TieToGround(node);
        CloseOver(node);
    }
}

void Circuit::TieToGround(int node) {
    // Beside a link's conductance the usual tie is lost in rounding, which leaves the matrix singular. No current
    // flows through a group's only tie, so it may as well be as strong as the links.
    const float present = full.matrix.Get(node - 1, node - 1);
    if (present + 1 / tieResistance == present) {
        stamp.Conductance(0, node, present);
    } else {
        stamp.Resistor(0, node, tieResistance);
    }
}

// Adds a node to the closure, with every node that it conducts to.
void Circuit::CloseOver(int start) {
    const auto reach = [this](int node) {
        if (closure[node]) return;
        closure[node] = true;
        frontier.push_back(node);
    };
    reach(start);
    while (!frontier.empty()) {
        const CircuitNode& node = nodeList[frontier.back()];
        frontier.pop_back();
        for (const auto& [element, post] : node.links) {
            if (IsIdleSource(*element)) continue;
            for (int other = 0; other < element->GetPostCount(); ++other) {
                if (other != post && element->GetConnection(post, other)) reach(element->GetNode(other));
            }
        }
    }
}

bool Circuit::CheckSources() {
    for (const auto& element : Elements()) {
        const bool drivesCurrent = element->Type() == ElementType::CURRENT && !IsIdleSource(*element);
        if (drivesCurrent && !HasPathAround(*element, FindPathType::INDUCT)) {
            Report("Simulator.AnalyzeCircuit: No path for current source!", element.get());
            return false;
        }
        if (MustNotCloseLoop(*element) && HasPathAround(*element, FindPathType::VOLTAGE)) {
            Report("Simulator.AnalyzeCircuit: Voltage source/wire loop with no resistance!", element.get());
            return false;
        }
    }
    return true;
}

bool Circuit::HasPathAround(const CircuitElement& element, FindPathType question) {
    pathFinder.Reset(question, element, element.GetNode(1));
    return pathFinder.FindPath(element.GetNode(0));
}

bool Circuit::BuildReducedSystem() {
    if (!full.Simplify()) {
        Report("Matrix error");
        return false;
    }
    const auto loads = std::ranges::count_if(Elements(), [](const auto& element) { return element->IsNonLinear(); });
    circuitNonLinear = loads > 0;
    reduced.Build(full, cellsPerLoad * static_cast<int>(loads));
    circuitNeedsMap = true;

    // A matrix that is not finite is left for the first step to report.
    if (!circuitNonLinear && reduced.Assemble() && !reduced.Factor()) {
        Report("Singular matrix!");
        return false;
    }
    return true;
}

void Circuit::Report(const char* text, const CircuitElement* element) {
    simulator.Err(text, element);
}

}  // namespace Corvane::Sim
