/*
 * Collects the entities on the board that pass a type filter, then picks one at random or the one
 * nearest to the camera's focus.
 */
#include "level/events/GetEntityHelper.h"

#include "engine/math/Random.h"
#include "entities/EntityManager.h"

namespace Corvane::Events {

namespace {

// Each part is judged alone: if the filter has bits 0110 in a part, a type with 0010 there passes
// and one with 1000 fails. A type with no bits in that part passes too.
bool Passes(EntityType type, EntityType filter) {
    constexpr EntityType none{};
    for (const EntityType part :
         {EntityTypeHelper::BaseMask, EntityTypeHelper::ProductionMask, EntityTypeHelper::SizeMask}) {
        if ((filter & part) != none && (type & part & ~filter) != none) return false;
    }
    return true;
}

}  // namespace

IGameEntityBehaviour* GetEntityHelper::GetEntity(EntityType filter, SelectionMode mode) const {
    std::vector<IGameEntityBehaviour*> candidates;
    entities.GetEntitiesOnBoard([&](auto* entity) { return Passes(entity->Data().Type(), filter); }, candidates);
    if (candidates.empty()) return nullptr;

    if (mode == SelectionMode::RANDOM) {
        // Scaling by the size less one keeps the index in the list: with four candidates, a value
        // of 1 gives 3, the last.
        const int index = RoundToInt(Random::Value() * static_cast<float>(candidates.size() - 1));
        return candidates[static_cast<std::size_t>(index)];
    }
    if (mode != SelectionMode::CLOSEST_TO_CAMERA) return nullptr;
    // Without a camera, distances are measured from the world's origin.
    const Vec3 focus = camera ? camera->FocusPosition() : Vec3{};
    return std::ranges::min(candidates, {},
                            [&](auto* entity) { return glm::distance(entity->Object().Position(), focus); });
}

}  // namespace Corvane::Events
