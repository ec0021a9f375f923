#pragma once

#include "editor/widgets/EntityMover.h"

#include <array>

namespace Corvane {

// The handles of the selected entity, one on each cell of its footprint.
class EntityMovers {
public:
    static constexpr std::size_t entityMoverCount = 20;

    EntityMovers();

    // `offset` raises them together with a lifted entity.
    void SetEntityMovers(const IGameEntityDefinition& entity, const Grid& grid, Vec3 offset) const;
    void HideEntityMovers() const;

    const std::array<EntityMover*, entityMoverCount>& All() const { return movers; }

private:
    std::array<EntityMover*, entityMoverCount> movers{};
};

}  // namespace Corvane
