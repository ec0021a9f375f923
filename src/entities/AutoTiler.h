#pragma once

#include "framework/Point.h"
#include "messages/Forward.h"

#include <functional>
#include <span>
#include <vector>

namespace Corvane::Managers {

// Works out on which sides a cell has a neighbour that is linked towards it, as a mask: up 1, right 2, down 4, left 8.
// It is the neighbour's record that counts, not that of the cell's own entity.
class AutoTiler {
public:
    using Callback = std::function<void(Point cell, int mask)>;

    explicit AutoTiler(const EntityManager& eMan) : entities(eMan) {}

    AutoTiler& OnProcess(Callback process);
    // Whether UpdateNeighbours counts the changed cell as linked to each of them.
    AutoTiler& ProcessSelf(bool process);

    // Hands the cell and its mask to the callback.
    void Execute(Point coord) const { UpdateEntity(coord, GetNeighbours(coord)); }
    void UpdateEntity(Point coord, std::span<const Point> neighbours) const;
    void UpdateNeighbours(Point coord, std::span<const Point> neighbours) const;
    std::vector<Point> GetNeighbours(Point coord) const;

    static int GetMeshIndex(Point realCoord, std::span<const Point> neighbours);
    static int CalculateMeshIndex(Point entityCoord, Point neighbourCoord);

private:
    const EntityManager& entities;
    Callback callback;
    bool processSelf = false;
};

}  // namespace Corvane::Managers
