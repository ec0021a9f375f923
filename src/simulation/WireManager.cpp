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
#include "simulation/circuit/Ground.h"

namespace Corvane::Managers {
namespace {

// Offsets on the lattice. An entity's private points lie between its own point and those of the next cells.
constexpr Point inPlace{0, 0};
constexpr Point sideways{1, 0};
constexpr Point diagonal{1, 1};

// Low enough for a load's conductance to register beside that of the links.
constexpr float loadVoltage = 0.1f;

bool Has(const ICircuitEntityBehaviour* entity, EntityType flag) {
    return EntityTypeHelper::IsType(entity->Data().Type(), flag);
}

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
    if (auto* junction = entity.As<JunctionBehaviour>()) junction->RemoveResistor(dir);
}

// With the last house switched off a plant's current has nowhere to go, and the analysis comes before its next update.
void StopSource(ICircuitEntityBehaviour* entity) {
    Current* source = nullptr;
    if (const auto* producer = entity->As<IProducer>()) source = producer->GetCircuitElement();
    if (const auto* sweden = entity->As<SwedenBehaviour>()) source = sweden->CircuitElmProd();
    if (source) source->SetCurrentValue(0);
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
    circuit = &msg.modules->simulator->GetCircuit();
    circuitMonitor = &msg.modules->simulator->GetCircuitMonitor();
    entityManager = msg.modules->entities;
}

void WireManager::OnPlacedEntity(const NPlacedEntity& msg) {
    auto* entity = msg.entity->As<ICircuitEntityBehaviour>();
    if (!entity) return;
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

void WireManager::PowerOff(ICircuitEntityBehaviour& entity) {
    const EntityType kind = entity.Data().BaseType();
    if (kind == EntityType::CABLE) {
        RemoveEntity(entity);
    } else if (kind != EntityType::TRANSFORMER) {
        RemoveOwnElements(entity);
    }
}

template <class T>
std::shared_ptr<T> WireManager::AddCircuitElement(Point coord, Point dir, ICircuitEntityBehaviour& owner) {
    return circuit->AddElement<T>(coord, coord + dir, &owner);
}

template <class T> void WireManager::RemoveCircuitElement(const CircuitElement* element) {
    circuit->RemoveElement(dynamic_cast<const T*>(element));
}

void WireManager::PowerOnProducer(IProducer& producer) {
    if (!producer.GetCircuitElement()) producer.SetCircuitElement(AddSource(producer));
    producer.ProductionTension()->Reset();
}

void WireManager::PowerOnConsumer(IConsumer& consumer) {
    if (!consumer.GetCircuitElement()) consumer.SetCircuitElement(AddLoad(consumer));
}

void WireManager::PowerOnSwedenProd(SwedenBehaviour& sweden) {
    if (sweden.CircuitElmProd()) return;
    RemoveOwnElements(sweden);
    sweden.SetCircuitElmProd(AddSource(sweden));
}

void WireManager::PowerOnSwedenCons(SwedenBehaviour& sweden) {
    if (sweden.CircuitElmCons()) return;
    RemoveOwnElements(sweden);
    sweden.SetCircuitElmCons(AddLoad(sweden));
}

std::shared_ptr<Current> WireManager::AddSource(ICircuitEntityBehaviour& entity) {
    AddGround(entity, diagonal, diagonal);
    return AddCircuitElement<Current>(entity.Data().VirtualCoord(), diagonal, entity);
}

std::shared_ptr<ResistorPower> WireManager::AddLoad(ICircuitEntityBehaviour& entity) {
    AddGround(entity, diagonal, diagonal);
    auto load = AddCircuitElement<ResistorPower>(entity.Data().VirtualCoord(), diagonal, entity);
    if (load) load->SetNominalVoltage(loadVoltage);
    return load;
}

// Takes out the source or load of a plant, house or interconnector, with its grounds. The links stay.
void WireManager::RemoveOwnElements(ICircuitEntityBehaviour& entity) {
    RemoveGround(entity, diagonal);
    RemoveDummySource(entity);
    const Point point = entity.Data().VirtualCoord();
    circuit->RemoveElement(circuit->GetElement(point, point + diagonal));

    if (auto* producer = entity.As<IProducer>()) producer->SetCircuitElement(nullptr);
    if (auto* consumer = entity.As<IConsumer>()) consumer->SetCircuitElement(nullptr);
    if (auto* sweden = entity.As<SwedenBehaviour>()) {
        sweden->SetCircuitElmProd(nullptr);
        sweden->SetCircuitElmCons(nullptr);
    }
}

void WireManager::PlaceEntity(ICircuitEntityBehaviour& entity) {
    // Found before any is linked: linking a tower switches it on, which comes back here and may rewrite the offsets.
    std::array<ICircuitEntityBehaviour*, Direction::count> neighbours{};
    std::size_t found = 0;
    for (const Point offset : entity.Data().Connections()) {
        if (offset == inPlace) continue;
        auto* neighbour = entityManager->GetEntityOnBoardAt<ICircuitEntityBehaviour>(entity.Data().Coord() + offset);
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
    if (HasLinks(entity)) Messenger::Dispatch(NEntityWillDisconnect{.entity = &entity});
    for (int dir = 0; dir < Direction::count; ++dir) {
        if (auto* neighbour = entity.GetConnection(dir)) ForgetLink(*neighbour, Direction::Opposite(dir));
        ForgetLink(entity, dir);
    }
    circuit->RemoveElementsAt(entity.Data().VirtualCoord());
    ConnectionManager::ClearConnections(&entity);
}

void WireManager::EvaluateCircuits() {
    if (_isUnloading) return;
    // A copy, since a listener that switches something would replace the monitor's list.
    const auto circuits = circuitMonitor->GetCircuits();
    for (const auto& data : circuits) {
        if (!data->entities.empty()) EvaluateCircuit(*data);
    }
}

// Goes by type alone: a plant or a house counts even while it is off or broken.
void WireManager::EvaluateCircuit(const CircuitData& data) {
    const auto contains = [&](EntityType flag) {
        return std::ranges::any_of(data.entities, [flag](const auto* entity) { return Has(entity, flag); });
    };
    const bool produces = contains(EntityType::PRODUCER);
    const bool consumes = contains(EntityType::CONSUMER);

    if (produces && consumes) {
        for (ICircuitEntityBehaviour* entity : data.entities) RemoveDummySource(*entity);
        if (data.consumers == 0) std::ranges::for_each(data.entities, StopSource);
    } else if (produces || consumes) {
        for (ICircuitEntityBehaviour* entity : data.entities) {
            if (!Has(entity, EntityType::CABLE)) AddDummySource(*entity);
        }
    } else {
        AddDummySource(*data.entities.front());
    }
}

void WireManager::AddDummySource(ICircuitEntityBehaviour& entity) {
    if (entity.GetGround()) return;
    Messenger::Dispatch(NEntityDisconnectedFromCircuit{.entity = &entity});
    DummyGround dummy;
    if (Has(&entity, EntityType::CONSUMER)) {
        dummy.source = AddCircuitElement<Current>(entity.Data().VirtualCoord() + sideways, -sideways, entity);
        dummy.ground = AddGround(entity, sideways, diagonal);
    } else {
        dummy.ground = AddGround(entity, inPlace, sideways);
    }
    entity.SetGround(std::move(dummy));
}

void WireManager::RemoveDummySource(ICircuitEntityBehaviour& entity) {
    if (!entity.GetGround()) return;
    Messenger::Dispatch(NEntityConnectedToCircuit{.entity = &entity});
    DropDummySource(entity);
}

void WireManager::DropDummySource(ICircuitEntityBehaviour& entity) {
    const DummyGround* dummy = entity.GetGround();
    if (!dummy) return;
    RemoveCircuitElement<Current>(dummy->source.get());
    RemoveCircuitElement<Ground>(dummy->ground.get());
    entity.ClearGround();
}

std::shared_ptr<Ground> WireManager::AddGround(ICircuitEntityBehaviour& entity, Point offset, Point dir) {
    return AddCircuitElement<Ground>(entity.Data().VirtualCoord() + offset, dir, entity);
}

void WireManager::RemoveGround(const ICircuitEntityBehaviour& entity, Point offset) {
    const Point post = entity.Data().VirtualCoord() + offset;
    const auto elements = circuit->GetElements(post);
    const auto ground = std::ranges::find_if(elements, [post](const CircuitElement* element) {
        return element->Type() == ElementType::GROUND && element->From() == post;
    });
    if (ground != elements.end()) circuit->RemoveElement(*ground);
}

}  // namespace Corvane::Managers
