#pragma once

#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/StartupMessages.h"
#include "simulation/CircuitData.h"

#include <memory>
#include <unordered_map>

namespace Corvane::Sim {

// Sorts the entities on the board into connected circuits, sums up each one's supply and demand, and shares the demand
// out among its producers. It is the first to hear NCircuitChanged, so all other listeners see the new grouping.
class CircuitMonitor : public Listener {
public:
    CircuitMonitor();

    // One for each connected group of elements, even a group that no entity claims.
    const std::vector<std::shared_ptr<CircuitData>>& GetCircuits() const { return circuitCache; }
    // None for an entity that is neither linked nor switched on.
    std::shared_ptr<CircuitData> GetCircuit(const ICircuitEntityBehaviour* entity) const;

private:
    void OnSetupComplete(const NSetupComplete& msg);
    void CircuitChanged(const NCircuitChanged&);
    void OnProductionChanged(const NProductionChanged&) { ProdConsChanged(); }
    void OnConsumptionChanged(const NConsumptionChanged&) { ProdConsChanged(); }
    void ProdConsChanged();
    void UpdateCache();

    std::unordered_map<int, std::size_t> entitymap;  // From the hash of an entity's cell to its circuit's index.
    std::vector<std::shared_ptr<CircuitData>> circuitCache;
    EntityManager* entities = nullptr;
    Circuit* circuit = nullptr;
};

}  // namespace Corvane::Sim
