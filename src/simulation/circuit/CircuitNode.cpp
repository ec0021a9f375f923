/*
 * Gives each distinct point one node number through a hash table, which Reset sizes for one
 * analysis and FindOrAdd fills, emptying an old node record only when its number is handed out
 * again.
 */
#include "simulation/circuit/CircuitNode.h"

#include <bit>
#include <cstdint>

namespace Corvane::Sim {
namespace {

constexpr int vacant = -1;

// Positions are multiples of 16, so the low bits of a plain product would all be zero.
std::size_t Scatter(Point position) {
    const auto key =
        std::uint64_t{static_cast<std::uint32_t>(position.x)} << 24 ^ static_cast<std::uint32_t>(position.y);
    constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>(key * goldenRatio >> 40);
}

}  // namespace

void CircuitNode::Reset() {
    links.clear();
    x = y = 0;
    isInternal = false;
}

void CircuitNodeList::Reset(std::size_t mostNodes) {
    count = 0;
    if (nodes.size() < mostNodes) nodes.resize(mostNodes);
    // A power of two, so that a mask can wrap the probe, and at least twice the nodes, so that a
    // vacant slot ends it: 5 nodes get 16 slots.
    table.assign(std::bit_ceil(2 * mostNodes), vacant);
}

int CircuitNodeList::FindOrAdd(Point position) {
    const std::size_t mask = table.size() - 1;
    std::size_t slot = Scatter(position) & mask;
    for (; table[slot] != vacant; slot = (slot + 1) & mask) {
        const CircuitNode& node = nodes[table[slot]];
        if (node.x == position.x && node.y == position.y) return table[slot];
    }
    CircuitNode& node = nodes[count];
    node.Reset();
    node.x = position.x;
    node.y = position.y;
    return table[slot] = count++;
}

}  // namespace Corvane::Sim
