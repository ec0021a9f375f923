#pragma once

#include "messages/EntityType.h"
#include "messages/Forward.h"

// What may be built next to what, and what may be linked. A build kind is a tower size, or TRANSFORMER.
namespace Corvane::Managers::BuildRules {

// The whole type of what a build kind builds.
EntityType TypeToBuild(EntityType buildKind);

// A line keeps its tower size, and two transformers never stand in a row.
bool ValidBuildTypes(EntityType selected, EntityType buildKind);
bool AreTowersOfDifferentSizes(EntityType a, EntityType b);

// A tower carries a line through, so it takes two links. Everything else takes one on each side.
bool HasFreeLink(const ICircuitEntityBehaviour& entity);

// Whether `neighbour` leads to `selected` through towers alone, so that linking the two would close a useless ring.
bool WouldCloseRing(const ICircuitEntityBehaviour& selected, const ICircuitEntityBehaviour& neighbour);

// The tower or transformer to go on with once this one is deleted, or none.
ICircuitEntityBehaviour* GetNextEntity(const ICircuitEntityBehaviour& entity);

}  // namespace Corvane::Managers::BuildRules
