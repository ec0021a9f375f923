#pragma once

#include "framework/Point.h"
#include "messages/EntityType.h"
#include "messages/Forward.h"

#include <span>
#include <vector>

namespace Corvane::Managers {

// The cells that each entity type covers, as unturned offsets from its origin. The origin always comes first.
struct MapRects {
    // The footprint of exactly this type; empty for a type that the game does not have.
    static std::span<const Point> Tiles(EntityType type);
    // A copy to turn and keep. A type without a footprint gets its origin cell.
    static std::vector<Point> CopyFrom(EntityType type);
};

}  // namespace Corvane::Managers
