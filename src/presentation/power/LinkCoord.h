#pragma once

#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "simulation/Direction.h"

namespace Corvane {

// Names the link on one side of an entity by its midpoint in half cells, which is the same from both of its ends.
inline Point LinkCoord(const ICircuitEntityBehaviour& entity, int side) {
    return entity.Data().Coord() * 2 + Direction::Step(side);
}

}  // namespace Corvane
