/*
 * Turns the simulator's wiring into one record per connected group and keeps the sums in those
 * records up to date. A change of the wiring rebuilds the records from the circuit's groups and
 * the spawned entities; a change of supply or demand only runs the sums again over the records
 * that exist. For each record the totals come first, as the producers' shares are worked out from
 * them. NCircuitsUpdated goes out after the last record is done, so its listeners find the whole
 * set up to date.
 */
#include "simulation/CircuitMonitor.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "messages/ModuleRefs.h"
#include "simulation/HzMonitor.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"

namespace Corvane::Sim {
namespace {

// The factory picks an entity's class by its base type, so the type tells which record it has.
template <class Kind> auto& RecordOf(ICircuitEntityBehaviour& entity) {
    // The cast is unchecked, so the caller must have matched `Kind` to the entity's base type
    // first.
    return static_cast<Kind&>(entity).Data();
}

void CountProducer(CircuitData& circuit, float production) {
    ++circuit.producers;
    circuit.production += production;
}

void CountConsumer(CircuitData& circuit, float consumption) {
    ++circuit.consumers;
    circuit.consumption += consumption;
}

void Count(CircuitData& circuit, ICircuitEntityBehaviour& entity) {
    const EntityType kind = entity.Data().BaseType();
    if (kind == EntityType::PRODUCER) {
        CountProducer(circuit, RecordOf<IProducer>(entity).Production());
    } else if (kind == EntityType::CONSUMER) {
        CountConsumer(circuit, RecordOf<IConsumer>(entity).Consumption());
    } else if (kind == EntityTypes::SwedenProducing) {
        const SwedenDefinition& record = RecordOf<SwedenBehaviour>(entity);
        // At zero percent it is left out of the head count too, so HzMonitor does not take the
        // circuit for one with a producer on its account.
        if (record.ProductionPercentage() > 0) CountProducer(circuit, record.Production());
    } else if (kind == EntityTypes::SwedenConsuming) {
        const SwedenDefinition& record = RecordOf<SwedenBehaviour>(entity);
        if (record.ConsumptionPercentage() > 0) CountConsumer(circuit, record.Consumption());
    }
}

void UpdateTotals(CircuitData& circuit) {
    // The record outlives a change of supply or demand, so the old sums must go before the
    // entities are counted again.
    circuit.producers = circuit.consumers = 0;
    circuit.production = circuit.consumption = 0;
    for (ICircuitEntityBehaviour* entity : circuit.entities) {
        // A level's text can have an entity both on and broken. It has no element, so power sent its way has no path.
        if (entity->Data().On() && !entity->Data().HasTag(EntityTags::BROKEN)) Count(circuit, *entity);
    }
    circuit.Hz = HzMonitor::CalculateHz(circuit.production, circuit.consumption);
}

// In a shortage every producer delivers all it has; otherwise each delivers the same fraction of it.
void UpdateProducers(const CircuitData& circuit) {
    // With 10 available and 4 wanted the ratio is 0.4, and a producer of 5 delivers 2. With 20
    // wanted the ratio is 2, and the cap at `available` holds the same producer to 5. Without
    // production the ratio is set to 0, which avoids a division by zero.
    const float ratio = circuit.production == 0 ? 0 : circuit.consumption / circuit.production;
    const auto share = [&](auto& record) {
        const float available = record.Production();
        const float wanted = std::min(std::max(0.0f, ratio * available), available);
        record.SetActualProduction(Clamp(wanted, 0.0f, circuit.consumption));
    };
    for (ICircuitEntityBehaviour* entity : circuit.entities) {
        const EntityType kind = entity->Data().BaseType();
        if (kind == EntityType::PRODUCER) share(RecordOf<IProducer>(*entity));
        if (kind == EntityTypes::SwedenProducing) share(RecordOf<SwedenBehaviour>(*entity));
    }
}

}  // namespace

CircuitMonitor::CircuitMonitor() {
    Messenger::AddListener(this, &CircuitMonitor::OnProductionChanged);
    Messenger::AddListener(this, &CircuitMonitor::OnConsumptionChanged);
    Messenger::AddListener(this, &CircuitMonitor::CircuitChanged);
    Messenger::AddListener(this, &CircuitMonitor::OnSetupComplete);
}

std::shared_ptr<CircuitData> CircuitMonitor::GetCircuit(const ICircuitEntityBehaviour* entity) const {
    const auto found = entitymap.find(entity->Data().Coord().GetHashCode());
    return found == entitymap.end() ? nullptr : circuitCache[found->second];
}

void CircuitMonitor::OnSetupComplete(const NSetupComplete& msg) {
    entities = msg.modules->entities;
    circuit = &msg.modules->simulator->GetCircuit();
}

void CircuitMonitor::CircuitChanged(const NCircuitChanged&) {
    // The entity list and the circuit are set together by OnSetupComplete, so this one test covers
    // both.
    if (entities) UpdateCache();
    ProdConsChanged();
}

void CircuitMonitor::ProdConsChanged() {
    for (const auto& data : circuitCache) {
        UpdateTotals(*data);
        UpdateProducers(*data);
    }
    Messenger::Dispatch(NCircuitsUpdated{});
}

void CircuitMonitor::UpdateCache() {
    // The map holds indices into the cache, so both are emptied together. The records are made
    // anew: a pointer that GetCircuit gave out earlier keeps its old record alive, but that one is
    // no longer updated.
    circuitCache.clear();
    entitymap.clear();
    std::vector<std::size_t> groupOfElement(circuit->Elements().size());
    for (const auto& group : circuit->GetCircuits()) {
        // The size before the push is the index that this group's record is about to get.
        for (const CircuitElement* element : group) groupOfElement[Circuit::IndexOf(*element)] = circuitCache.size();
        circuitCache.push_back(std::make_shared<CircuitData>());
    }

    const auto& spawned = entities->Spawned();
    for (auto candidate = spawned.rbegin(); candidate != spawned.rend(); ++candidate) {
        // Decor has to be passed over before the cast below, which holds only for entities that
        // take part in circuits.
        if ((*candidate)->Data().BaseType() == EntityType::DECOR) continue;
        auto* entity = static_cast<ICircuitEntityBehaviour*>(*candidate);
        const auto elements = circuit->GetElements(entity->Data().VirtualCoord());
        // One that is not placed yet, or is being dragged in the editor, may hover over another's elements.
        if (elements.empty() || !entities->IsOnBoard(entity)) continue;

        // The first element decides for the whole entity, which therefore joins one circuit only.
        const std::size_t group = groupOfElement[Circuit::IndexOf(*elements.front())];
        circuitCache[group]->entities.push_back(entity);
        entitymap[entity->Data().Coord().GetHashCode()] = group;
    }
}

}  // namespace Corvane::Sim
