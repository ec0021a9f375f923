#pragma once

#include "messages/EntityType.h"
#include "messages/Forward.h"

namespace Corvane {

// The ways that an entity may face. Bit i stands for i quarter turns.
enum class EntityRotation { None = 0, N = 1, E = 2, S = 4, W = 8, All = 15 };

constexpr EntityRotation operator|(EntityRotation a, EntityRotation b) {
    return static_cast<EntityRotation>(static_cast<int>(a) | static_cast<int>(b));
}

// What the editor offers for a lifted entity, beside dropping it.
struct EntityContextMenuConfig {
    // The first allowed rotation after this one, going round; the same if there is no other.
    int NextRotation(int rotation) const;

    EntityType sizes{};
    EntityRotation rotations = EntityRotation::None;
};

// Logs, and offers nothing, for a type that the editor does not know.
EntityContextMenuConfig GetCtxMenuConfig(EntityType type);

}  // namespace Corvane
