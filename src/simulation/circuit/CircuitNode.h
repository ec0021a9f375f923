#pragma once

#include "framework/Point.h"

#include <cstddef>
#include <vector>

namespace Corvane::Sim {

class CircuitElement;

// One post of one element.
struct CircuitNodeLink {
    CircuitElement* elm;
    int num;
};

// The posts that lie on one point, and so share a voltage.
struct CircuitNode {
    int x = 0;
    int y = 0;
    std::vector<CircuitNodeLink> links;
    bool isInternal = false;

    void Reset();
};

// The nodes of one analysis, numbered in the order their points were first asked for. Node 0 is ground.
// It keeps its memory, since turning a plant's wheel brings an analysis on every frame.
class CircuitNodeList {
public:
    // Forgets all nodes and makes room for so many.
    void Reset(std::size_t mostNodes);

    // The number of the node at a point, which is appended if there is none yet.
    int FindOrAdd(Point position);

    int Count() const { return count; }
    CircuitNode& operator[](int node) { return nodes[node]; }
    const CircuitNode& operator[](int node) const { return nodes[node]; }

private:
    std::vector<CircuitNode> nodes;
    std::vector<int> table;  // Node numbers, hashed by position with linear probing.
    int count = 0;
};

}  // namespace Corvane::Sim
