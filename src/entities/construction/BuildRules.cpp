/*
 * Answers what may be built or linked by reading types, link counts and links, and changes none of
 * them. ValidBuildTypes first turns the build kind into a whole type, so that the same tests serve
 * a planned entity and a standing one. WouldCloseRing and GetNextEntity follow the links that the
 * entities themselves hold.
 */
#include "entities/construction/BuildRules.h"

#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "simulation/Direction.h"

#include <algorithm>

namespace Corvane::Managers::BuildRules {

namespace {

constexpr int linksOfTower = 2;

bool IsTower(EntityType type) {
    return EntityTypeHelper::GetBaseType(type) == EntityType::CABLE;
}

bool IsTransformer(EntityType type) {
    return EntityTypeHelper::GetBaseType(type) == EntityType::TRANSFORMER;
}

bool IsJunction(const ICircuitEntityBehaviour& entity) {
    return IsTower(entity.Data().Type()) || IsTransformer(entity.Data().Type());
}

}  // namespace

EntityType TypeToBuild(EntityType buildKind) {
    const EntityType size = EntityTypeHelper::GetSizeType(buildKind);
    // A kind with an empty size part gives a transformer.
    return size == EntityType{} ? EntityType::TRANSFORMER : EntityType::CABLE | size;
}

bool ValidBuildTypes(EntityType selected, EntityType buildKind) {
    const EntityType built = TypeToBuild(buildKind);
    return !AreTowersOfDifferentSizes(selected, built) && !(IsTransformer(selected) && IsTransformer(built));
}

bool AreTowersOfDifferentSizes(EntityType a, EntityType b) {
    return IsTower(a) && IsTower(b) && EntityTypeHelper::GetSizeType(a) != EntityTypeHelper::GetSizeType(b);
}

bool HasFreeLink(const ICircuitEntityBehaviour& entity) {
    return entity.Data().ConnectionCount() < (IsTower(entity.Data().Type()) ? linksOfTower : Direction::count);
}

bool WouldCloseRing(const ICircuitEntityBehaviour& selected, const ICircuitEntityBehaviour& neighbour) {
    std::vector reached{&neighbour};
    // The list grows while head walks along it, and the search before push_back keeps out
    // duplicates, so a ring of links still ends. The walk stops at the first entity that is no
    // tower, so a selected transformer never counts as closing a ring.
    for (std::size_t head = 0; head < reached.size() && IsTower(reached[head]->Data().Type()); ++head) {
        if (reached[head] == &selected) return true;
        for (int dir = 0; dir < Direction::count; ++dir) {
            const ICircuitEntityBehaviour* linked = reached[head]->GetConnection(dir);
            if (linked && std::ranges::find(reached, linked) == reached.end()) reached.push_back(linked);
        }
    }
    return false;
}

ICircuitEntityBehaviour* GetNextEntity(const ICircuitEntityBehaviour& entity) {
    if (!IsJunction(entity)) return nullptr;
    // If several sides qualify, the lowest direction wins.
    for (int dir = 0; dir < Direction::count; ++dir) {
        ICircuitEntityBehaviour* linked = entity.GetConnection(dir);
        if (linked && IsJunction(*linked)) return linked;
    }
    return nullptr;
}

}  // namespace Corvane::Managers::BuildRules
