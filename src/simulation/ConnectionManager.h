#pragma once

#include "framework/Point.h"
#include "messages/Forward.h"

#include <functional>
#include <vector>

namespace Corvane::Managers {

// Writes the links that are stored in an entity's record: up to four unit offsets towards its linked neighbours, with
// (0, 0) for a free slot. A link has two ends, and the caller writes both; the wiring makes resistors of them.
class ConnectionManager {
public:
    using Neighbours = std::vector<ICircuitEntityBehaviour*>;

    // Adds the offset towards a cell, if that is one of the four next to the entity.
    static void AddRelativeCoord(ICircuitEntityBehaviour* circuitEntity, Point neighbour);
    // Writes the offset into the first free slot, unless it is there already or there is none.
    static void AddConnection(ICircuitEntityBehaviour* circuitEntity, Point coord);
    // The first slot that holds this offset, or -1.
    static int GetConnectionIndex(const ICircuitEntityBehaviour* entity, Point coord);
    static void ClearConnections(ICircuitEntityBehaviour* entity);
    // Frees the slot that points at the cell `rm`.
    static void RemoveConnection(ICircuitEntityBehaviour* circuitEntity, Point rm);
    // Replaces the entity's links by links, both ways, to the entities that the function names for its cell.
    static void UpdateConnections(ICircuitEntityBehaviour* entity,
                                  const std::function<Neighbours(Point)>& getNeighbours);
};

struct ConnectionValidator {
    // Those of the neighbours that are linked towards the cell.
    static ConnectionManager::Neighbours FilterNeighbours(Point realCoord, ConnectionManager::Neighbours neighbours);
};

}  // namespace Corvane::Managers
