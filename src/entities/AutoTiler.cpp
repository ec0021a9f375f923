/*
 * Turns the linked neighbours of a cell into a bit mask and hands both to a callback. Execute does
 * this for one cell, UpdateNeighbours for each cell around a changed one. Links are looked up
 * afresh through the entity manager and filtered by ConnectionValidator.
 */
#include "entities/AutoTiler.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "simulation/ConnectionManager.h"
#include "simulation/Direction.h"

namespace Corvane::Managers {

AutoTiler& AutoTiler::OnProcess(Callback process) {
    callback = std::move(process);
    return *this;
}

AutoTiler& AutoTiler::ProcessSelf(bool process) {
    processSelf = process;
    return *this;
}

void AutoTiler::UpdateEntity(Point coord, std::span<const Point> neighbours) const {
    // Without a callback the mask is not even computed.
    if (callback) callback(coord, GetMeshIndex(coord, neighbours));
}

void AutoTiler::UpdateNeighbours(Point coord, std::span<const Point> neighbours) const {
    for (const Point neighbour : neighbours) {
        std::vector<Point> linked = GetNeighbours(neighbour);
        if (processSelf) linked.push_back(coord);
        UpdateEntity(neighbour, linked);
    }
}

std::vector<Point> AutoTiler::GetNeighbours(Point coord) const {
    std::vector<ICircuitEntityBehaviour*> around;
    entities.GetNeighbours(coord, around);
    std::vector<Point> cells;
    for (const auto* linked : ConnectionValidator::FilterNeighbours(coord, std::move(around))) {
        cells.push_back(linked->Data().Coord());
    }
    return cells;
}

int AutoTiler::GetMeshIndex(Point realCoord, std::span<const Point> neighbours) {
    int mask = 0;
    // The bits are added, so each side may occur only once: neighbours to the right and left give
    // 2 + 8 = 10, but the right one listed twice would give 4, which means down.
    for (const Point neighbour : neighbours) mask += CalculateMeshIndex(realCoord, neighbour);
    return mask;
}

int AutoTiler::CalculateMeshIndex(Point entityCoord, Point neighbourCoord) {
    // The cell itself has no direction and adds nothing.
    return entityCoord == neighbourCoord ? 0 : 1 << Direction::Of(neighbourCoord - entityCoord);
}

}  // namespace Corvane::Managers
