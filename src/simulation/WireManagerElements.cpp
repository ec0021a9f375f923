// The half of the wiring that gives single entities their sources, loads and grounds.

#include "simulation/WireManager.h"

#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "simulation/CircuitMonitor.h"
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

// With the last house switched off a plant's current has nowhere to go, and the analysis comes before its next update.
void StopSource(ICircuitEntityBehaviour* entity) {
    Current* source = nullptr;
    if (const auto* producer = entity->As<IProducer>()) source = producer->GetCircuitElement();
    if (const auto* sweden = entity->As<SwedenBehaviour>()) source = sweden->CircuitElmProd();
    if (source) source->SetCurrentValue(0);
}

}  // namespace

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
