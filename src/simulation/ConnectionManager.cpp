/*
 * Edits the link offsets in the entities' records. Adding takes the first free slot unless the
 * offset is there already, so repeated calls leave a single copy. UpdateConnections builds on this
 * to write both ends of a link, and FilterNeighbours reads the far end to tell which neighbours
 * point back at a cell.
 */
#include "simulation/ConnectionManager.h"

#include "entities/behaviours/ICircuitEntityBehaviour.h"

#include <algorithm>

namespace Corvane::Managers {
namespace {

// AddRelativeCoord cannot store this value as a link, since it passes on only offsets to an
// adjacent cell.
constexpr Point freeSlot{0, 0};

}  // namespace

void ConnectionManager::AddRelativeCoord(ICircuitEntityBehaviour* circuitEntity, Point neighbour) {
    const Point cell = circuitEntity->Data().Coord();
    if (neighbour.Below(cell) || neighbour.Right(cell) || neighbour.Above(cell) || neighbour.Left(cell)) {
        // For an entity at (2, 4) and a neighbour at (3, 4) this stores (1, 0).
        AddConnection(circuitEntity, neighbour - cell);
    }
}

void ConnectionManager::AddConnection(ICircuitEntityBehaviour* circuitEntity, Point coord) {
    const int slot = GetConnectionIndex(circuitEntity, freeSlot);
    if (slot >= 0 && GetConnectionIndex(circuitEntity, coord) < 0) circuitEntity->Data().Connections()[slot] = coord;
}

int ConnectionManager::GetConnectionIndex(const ICircuitEntityBehaviour* entity, Point coord) {
    const auto& offsets = entity->Data().Connections();
    const auto found = std::ranges::find(offsets, coord);
    return found == offsets.end() ? -1 : static_cast<int>(found - offsets.begin());
}

void ConnectionManager::ClearConnections(ICircuitEntityBehaviour* entity) {
    entity->Data().Connections().fill(freeSlot);
}

void ConnectionManager::RemoveConnection(ICircuitEntityBehaviour* circuitEntity, Point rm) {
    if (!circuitEntity) return;
    // The slots hold offsets, so the cell is made relative first; a cell without a link matches no
    // slot that matters.
    std::ranges::replace(circuitEntity->Data().Connections(), rm - circuitEntity->Data().Coord(), freeSlot);
}

void ConnectionManager::UpdateConnections(ICircuitEntityBehaviour* entity,
                                          const std::function<Neighbours(Point)>& getNeighbours) {
    if (!entity) return;
    ClearConnections(entity);
    const Point cell = entity->Data().Coord();
    for (ICircuitEntityBehaviour* neighbour : getNeighbours(cell)) {
        AddRelativeCoord(entity, neighbour->Data().Coord());
        // The other end of the link; a neighbour that already points here stays as it is.
        AddRelativeCoord(neighbour, cell);
    }
}

ConnectionManager::Neighbours ConnectionValidator::FilterNeighbours(Point realCoord,
                                                                    ConnectionManager::Neighbours neighbours) {
    // With `realCoord` at (2, 4), a neighbour at (3, 4) stays only if it holds the offset (-1, 0).
    std::erase_if(neighbours, [realCoord](const ICircuitEntityBehaviour* neighbour) {
        return ConnectionManager::GetConnectionIndex(neighbour, realCoord - neighbour->Data().Coord()) < 0;
    });
    return neighbours;
}

}  // namespace Corvane::Managers
