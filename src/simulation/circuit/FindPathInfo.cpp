#include "simulation/circuit/FindPathInfo.h"

#include "simulation/circuit/Circuit.h"

namespace Corvane::Sim {

FindPathInfo::FindPathInfo(const Circuit& searched) : circuit(searched) {
    using Test = Branch<int, int>;
    checkUsed = Test::Create([this](int node, int) { return used[node] ? 0 : 1; }).Right([this](int node, int depth) {
        return Search(node, depth);
    });
    checkDepth = Test::Create([](int, int depth) { return depth == 1 ? 0 : 1; }).Right([this](int node, int depth) {
        return checkUsed.Validate(node, depth);
    });
    checkDest = Test::Create([this](int node, int) {
                    return node == dest ? 0 : 1;
                }).Left([](int, int) {
                      return true;
                  }).Right([this](int node, int depth) { return checkDepth.Validate(node, depth); });
}

void FindPathInfo::Reset(FindPathType question, const CircuitElement& element, int destination) {
    type = question;
    firstElm = &element;
    dest = destination;
    used.assign(circuit.NodeList().Count(), false);
}

bool FindPathInfo::Search(int node, int depth) {
    // The mark stays for the whole search: a node that led nowhere once leads nowhere by another way either, and a
    // meshed board has exponentially many such ways.
    used[node] = true;
    if (node == 0 && SearchFromGround(depth)) return true;

    for (const auto& [element, post] : circuit.NodeList()[node].links) {
        if (!MayCross(*element)) continue;
        if (element->HasGroundConnection(post) && FindPath(0, depth)) return true;
        for (int other = 0; other < element->GetPostCount(); ++other) {
            if (other == post || !element->GetConnection(post, other)) continue;
            if (FindPath(element->GetNode(other), depth)) return true;
        }
    }
    return false;
}

bool FindPathInfo::SearchFromGround(int depth) {
    const auto isGrounded = [this](const CircuitNodeLink& link) {
        return MayCross(*link.elm) && link.elm->HasGroundConnection(link.num);
    };
    // Every plant feeds into a ground of its own, which spares nearly all searches the tour of the board below.
    if (std::ranges::any_of(circuit.NodeList()[dest].links, isGrounded)) return true;

    for (int node = 1; node < circuit.NodeList().Count(); ++node) {
        if (std::ranges::any_of(circuit.NodeList()[node].links, isGrounded) && FindPath(node, depth)) return true;
    }
    return false;
}

bool FindPathInfo::MayCross(const CircuitElement& element) const {
    return &element != firstElm && !(type == FindPathType::INDUCT && element.Type() == ElementType::CURRENT);
}

}  // namespace Corvane::Sim
