/*
 * Turns board messages into changes of the circuit. The handlers for placing and removing power an
 * entity on or off, link or unlink it, and end in AnnounceChange, which tells the listeners and
 * then evaluates the dummy grounds. A link is kept as a resistor in the circuit, a connection
 * record at both ends and, where a junction took it, a resistor slot at one end; Link and
 * RemoveEntity must keep these in step. Board lookups go by Coord, circuit elements by
 * VirtualCoord.
 */
#include "simulation/WireManager.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "messages/ModuleRefs.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/ConnectionManager.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"

namespace Corvane::Managers {
namespace {

bool HasLinks(const ICircuitEntityBehaviour& entity) {
    for (int dir = 0; dir < Direction::count; ++dir) {
        if (entity.GetConnection(dir)) return true;
    }
    return false;
}

// Makes the entity forget its link on one side.
void ForgetLink(ICircuitEntityBehaviour& entity, int dir) {
    entity.RemoveConnection(dir);
    ConnectionManager::RemoveConnection(&entity, entity.Data().Coord() + Direction::Step(dir));
    // Either end may have recorded the resistor, so RemoveEntity comes here for both, and also for
    // sides of the entity without a link.
    if (auto* junction = entity.As<JunctionBehaviour>()) junction->RemoveResistor(dir);
}

}  // namespace

WireManager::WireManager() {
    Messenger::AddListener(this, &WireManager::OnRemovedEntity);
    Messenger::AddListener(this, &WireManager::OnPlacedEntity);
    Messenger::AddListener(this, &WireManager::OnCableReady);
    Messenger::AddListener(this, &WireManager::OnLevelBeforeLoading);
    Messenger::AddListener(this, &WireManager::OnLevelUnloading);
    Messenger::AddListener(this, &WireManager::OnToggleCircuitEntity);
    Messenger::AddListener(this, &WireManager::OnConnectEntity);
    Messenger::AddListener(this, &WireManager::OnSwedenToggleMode);
    Messenger::AddListener(this, &WireManager::OnSetupComplete);
}

void WireManager::OnSetupComplete(const NSetupComplete& msg) {
    // Null until now, and used untested by the handlers that touch the circuit, so NSetupComplete
    // has to come before their first message.
    circuit = &msg.modules->simulator->GetCircuit();
    circuitMonitor = &msg.modules->simulator->GetCircuitMonitor();
    entityManager = msg.modules->entities;
}

void WireManager::OnPlacedEntity(const NPlacedEntity& msg) {
    auto* entity = msg.entity->As<ICircuitEntityBehaviour>();
    if (!entity) return;
    // PowerOn links a working cable itself, and PlaceEntity then goes over its neighbours again;
    // the Exists test in Link keeps that from doubling the resistors.
    if (entity->Data().On()) PowerOn(*entity);
    PlaceEntity(*entity);
    AnnounceChange();
}

void WireManager::OnRemovedEntity(const NRemovedEntity& msg) {
    auto* entity = msg.entity->As<ICircuitEntityBehaviour>();
    if (!entity) return;
    if (entity->Data().On()) PowerOff(*entity);
    RemoveEntity(*entity);
    // The object will be used again, and a tower or a switched-off entity can still have a dummy ground.
    DropDummySource(*entity);
    AnnounceChange();
}

void WireManager::OnConnectEntity(const CConnectEntity& msg) {
    PlaceEntity(*msg.entity);
    AnnounceChange();
}

void WireManager::OnToggleCircuitEntity(const CToggleCircuitEntity& msg) {
    // An entity that is not on the board gets its elements when it is placed.
    if (entityManager->IsOnBoard(msg.entity)) msg.status ? PowerOn(*msg.entity) : PowerOff(*msg.entity);
    // Sent for an entity off the board too, after any change to its elements but before the dummy
    // grounds are evaluated.
    Messenger::Dispatch(NToggledCircuitEntity{.entity = msg.entity, .status = msg.status});
    AnnounceChange();
}

void WireManager::OnSwedenToggleMode(const CToggleSwedenMode& msg) {
    // Nobody sets the demand of an interconnector that is off, so a load given to it now would starve the houses.
    if (msg.entity->Data().On() && entityManager->IsOnBoard(msg.entity)) {
        msg.producerEnabled ? PowerOnSwedenProd(*msg.entity) : PowerOnSwedenCons(*msg.entity);
    }
    AnnounceChange();
}

void WireManager::OnCableReady(const NCableReady& msg) {
    msg.cable->OnDrawWires(*msg.cable);
}

void WireManager::OnLevelUnloading(const NLevelUnloading&) {
    // Set before the announcement, so that EvaluateCircuits returns early and puts no dummy
    // grounds into the emptied circuit; OnLevelBeforeLoading lifts it.
    _isUnloading = true;
    circuit->RemoveAllElements();
    AnnounceChange();
}

void WireManager::AnnounceChange() {
    Messenger::Dispatch(NCircuitChanged{});
    EvaluateCircuits();
}

void WireManager::PowerOn(ICircuitEntityBehaviour& entity) {
    if (entity.Data().HasTag(EntityTags::BROKEN)) return;
    const EntityType kind = entity.Data().BaseType();
    if (kind == EntityType::PRODUCER) {
        PowerOnProducer(*entity.As<IProducer>());
    } else if (kind == EntityType::CONSUMER) {
        PowerOnConsumer(*entity.As<IConsumer>());
    } else if (kind == EntityType::CABLE) {
        RemoveDummySource(entity);
        PlaceEntity(entity);
    } else if (kind == EntityType::TRANSFORMER) {
        RemoveDummySource(entity);
    } else if (kind == EntityTypes::SwedenProducing) {
        PowerOnSwedenProd(*entity.As<SwedenBehaviour>());
    } else if (kind == EntityTypes::SwedenConsuming) {
        PowerOnSwedenCons(*entity.As<SwedenBehaviour>());
    }
}

// Does not test for BROKEN as PowerOn does, so an entity that broke while on can still be
// stripped. A transformer keeps its links when switched off.
void WireManager::PowerOff(ICircuitEntityBehaviour& entity) {
    const EntityType kind = entity.Data().BaseType();
    if (kind == EntityType::CABLE) {
        RemoveEntity(entity);
    } else if (kind != EntityType::TRANSFORMER) {
        RemoveOwnElements(entity);
    }
}

void WireManager::PlaceEntity(ICircuitEntityBehaviour& entity) {
    // Found before any is linked: linking a tower switches it on, which comes back here and may rewrite the offsets.
    std::array<ICircuitEntityBehaviour*, Direction::count> neighbours{};
    std::size_t found = 0;
    for (const Point offset : entity.Data().Connections()) {
        // A zero offset would find the entity itself and link it to its own point.
        if (offset == Point::zero) continue;
        auto* neighbour = entityManager->GetEntityOnBoardAt<ICircuitEntityBehaviour>(entity.Data().Coord() + offset);
        // The array has room for Direction::count neighbours, so the record may name no more
        // occupied cells than that.
        if (neighbour) neighbours[found++] = neighbour;
    }

    for (ICircuitEntityBehaviour* neighbour : std::span(neighbours).first(found)) {
        Link(entity, *neighbour);
        Messenger::Dispatch(NEntityConnected{.entity = neighbour});
    }
    if (found > 0) Messenger::Dispatch(NEntityConnected{.entity = &entity});
}

void WireManager::Link(ICircuitEntityBehaviour& entity, ICircuitEntityBehaviour& neighbour) {
    const Point from = entity.Data().VirtualCoord();
    const Point to = neighbour.Data().VirtualCoord();
    const int dir = GetDirIndex(from, to);
    // The entity has the first chance to record the resistor, and the neighbour is forced to take
    // what it declines. A tower linked first in direction 0 fills slot 0, so its next link, in
    // direction 1, is refused and goes to the neighbour, under Opposite(1) if that is a junction.
    // Both calls pass the points in the same order, so the resistor's direction does not depend on
    // its owner.
    if (!circuit->Exists(from, to) && !AddResistor(entity, from, to, dir, false)) {
        AddResistor(neighbour, from, to, Direction::Opposite(dir), true);
    }
    entity.AddConnection(&neighbour, dir);
    neighbour.AddConnection(&entity, Direction::Opposite(dir));
}

// A tower or transformer records the new resistor while its upward slot is free, whatever the direction. That decides
// which links a tower measures its load on, and the levels are built around it.
bool WireManager::AddResistor(ICircuitEntityBehaviour& entity, Point from, Point to, int dir, bool force) {
    auto* junction = entity.As<JunctionBehaviour>();
    if (!force && (!junction || junction->GetResistor(0))) return false;
    auto resistor = circuit->AddElement<Resistor>(from, to, &entity);
    if (junction) junction->AddResistor(std::move(resistor), dir);
    return true;
}

void WireManager::RemoveEntity(ICircuitEntityBehaviour& entity) {
    // Sent while the links still stand, so listeners can follow them.
    if (HasLinks(entity)) Messenger::Dispatch(NEntityWillDisconnect{.entity = &entity});
    for (int dir = 0; dir < Direction::count; ++dir) {
        // The neighbour is looked up before the entity's own record goes, since that record is
        // what leads to it.
        if (auto* neighbour = entity.GetConnection(dir)) ForgetLink(*neighbour, Direction::Opposite(dir));
        ForgetLink(entity, dir);
    }
    // Works by point rather than by owner, so the resistors that neighbours own go as well.
    circuit->RemoveElementsAt(entity.Data().VirtualCoord());
    ConnectionManager::ClearConnections(&entity);
}

}  // namespace Corvane::Managers
