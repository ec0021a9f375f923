#pragma once

#include "simulation/circuit/Branch.h"

#include <vector>

namespace Corvane::Sim {

class Circuit;
class CircuitElement;

enum class FindPathType {
    INDUCT = 1,   // Has a current source somewhere to send its current?
    VOLTAGE = 2,  // Does a voltage source close a loop?
    SHORT = 3,
    CAP_V = 4,
};

// A depth-first search for a way from one node to another that does not cross the element under test.
class FindPathInfo {
public:
    explicit FindPathInfo(const Circuit& searched);
    FindPathInfo(const FindPathInfo&) = delete;
    FindPathInfo& operator=(const FindPathInfo&) = delete;

    // Sets up one search.
    void Reset(FindPathType question, const CircuitElement& element, int destination);
    bool FindPath(int node, int depth = -1) { return checkDest.Validate(node, depth); }

private:
    bool Search(int node, int depth);
    bool SearchFromGround(int depth);
    bool MayCross(const CircuitElement& element) const;

    const Circuit& circuit;
    std::vector<char> used;
    int dest = 0;
    const CircuitElement* firstElm = nullptr;
    FindPathType type = FindPathType::INDUCT;
    Branch<int, int> checkDest, checkDepth, checkUsed;
};

}  // namespace Corvane::Sim
