#pragma once

#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"
#include "simulation/Direction.h"

#include <memory>
#include <vector>

namespace Corvane::Managers {

// Keeps the circuit in step with the board. Each entity has a point v on the lattice. A plant is a current source and
// a house a load, from v to a ground of its own at v + (1, 1); a link is a resistor between two such points. Circuits
// that lack a producer or a consumer get dummy grounds, so that they too can be solved.
class WireManager : public Listener {
public:
    WireManager();

    // Add and remove the elements that an entity stands for. A tower stands for its links, and loses them for good.
    void PowerOn(ICircuitEntityBehaviour& entity);
    void PowerOff(ICircuitEntityBehaviour& entity);

    // Links the entity to the neighbours that its record names.
    void PlaceEntity(ICircuitEntityBehaviour& entity);
    // Cuts its links, in the circuit and in the records at both ends.
    void RemoveEntity(ICircuitEntityBehaviour& entity);

    // Grants dummy grounds and takes them back, to suit the circuit monitor's present grouping.
    void EvaluateCircuits();

    static int GetDirIndex(int x, int y) { return Direction::Of({x, y}); }
    static int GetDirIndex(Point from, Point to) { return Direction::Of(to - from); }

private:
    void OnSetupComplete(const NSetupComplete& msg);
    void OnPlacedEntity(const NPlacedEntity& msg);
    void OnRemovedEntity(const NRemovedEntity& msg);
    void OnConnectEntity(const CConnectEntity& msg);
    void OnToggleCircuitEntity(const CToggleCircuitEntity& msg);
    void OnSwedenToggleMode(const CToggleSwedenMode& msg);
    void OnCableReady(const NCableReady& msg);
    void OnLevelBeforeLoading(const NLevelBeforeLoading&) { _isUnloading = false; }
    void OnLevelUnloading(const NLevelUnloading&);
    void AnnounceChange();

    template <class T> std::shared_ptr<T> AddCircuitElement(Point coord, Point dir, ICircuitEntityBehaviour& owner);
    // Leaves an element of another kind alone.
    template <class T> void RemoveCircuitElement(const CircuitElement* element);
    void PowerOnProducer(IProducer& producer);
    void PowerOnConsumer(IConsumer& consumer);
    void PowerOnSwedenProd(SwedenBehaviour& sweden);
    void PowerOnSwedenCons(SwedenBehaviour& sweden);
    std::shared_ptr<Current> AddSource(ICircuitEntityBehaviour& entity);
    std::shared_ptr<ResistorPower> AddLoad(ICircuitEntityBehaviour& entity);
    void RemoveOwnElements(ICircuitEntityBehaviour& entity);

    void Link(ICircuitEntityBehaviour& entity, ICircuitEntityBehaviour& neighbour);
    bool AddResistor(ICircuitEntityBehaviour& entity, Point from, Point to, int dir, bool force);

    void EvaluateCircuit(const CircuitData& data);
    void AddDummySource(ICircuitEntityBehaviour& entity);
    void RemoveDummySource(ICircuitEntityBehaviour& entity);
    void DropDummySource(ICircuitEntityBehaviour& entity);
    std::shared_ptr<Ground> AddGround(ICircuitEntityBehaviour& entity, Point offset, Point dir);
    void RemoveGround(const ICircuitEntityBehaviour& entity, Point offset);

    Circuit* circuit = nullptr;
    EntityManager* entityManager = nullptr;
    CircuitMonitor* circuitMonitor = nullptr;
    bool _isUnloading = false;
};

}  // namespace Corvane::Managers
