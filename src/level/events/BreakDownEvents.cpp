/*
 * Marks an entity as broken and asks for its repair, either on a given tile or at a tower chosen
 * from the grid as it stands. The choice goes over the placed entities, weighs the live towers
 * beside each, and may come out as null, which BreakEntity ignores. Both events read the modules,
 * so Init has to come before Activate.
 */
#include "level/events/BreakDownEvents.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/CableBehaviour.h"
#include "framework/json/Json.h"
#include "messages/EntityMessages.h"
#include "messages/ModuleRefs.h"

namespace Assets::Scripts::EventSystem::Events {

namespace {

// Far above any current, which therefore only decides between equals.
constexpr float besidePlantWeight = 1000;
constexpr float besideOtherWeight = 500;

std::vector<CableBehaviour*> LiveTowersAround(const EntityManager& entities, Point cell) {
    std::vector<CableBehaviour*> towers;
    entities.GetNeighbours(cell, towers);
    // Towers that are not on neither count as support for a neighbour nor can be chosen.
    std::erase_if(towers, [](const CableBehaviour* tower) { return !tower->Data().On(); });
    return towers;
}

// What each of the others would have to carry if one of these towers fell.
float LoadAfterLoss(const std::vector<CableBehaviour*>& towers) {
    float sum = 0;
    for (const CableBehaviour* tower : towers) sum += tower->GetCurrent();
    // Currents of 10, 20 and 30 leave 60 for two towers, so 30 each. A single tower would divide
    // by zero, so callers must pass at least two.
    return sum / static_cast<float>(towers.size() - 1);
}

CableBehaviour* MostWorthBreaking(const EntityManager& entities) {
    CableBehaviour* victim = nullptr;
    float highest = -infinity;
    for (const IGameEntityBehaviour* entity : entities.Placed()) {
        const EntityType kind = entity->Data().BaseType();
        if (kind == EntityType::CABLE || kind == EntityType::DECOR) continue;
        const std::vector<CableBehaviour*> towers = LiveTowersAround(entities, entity->Data().Coord());
        // Ends the search at once, whatever has been weighed so far: the first such consumer in
        // placement order decides.
        if (towers.size() == 1 && kind == EntityType::CONSUMER) return towers.front();

        const float weight = kind == EntityType::PRODUCER ? besidePlantWeight : besideOtherWeight;
        for (CableBehaviour* tower : towers) {
            // The size is tested first because LoadAfterLoss cannot take a lone tower.
            const bool crowded = towers.size() > 1 && LoadAfterLoss(towers) > tower->Data().maxCapacity;
            const float value = (crowded ? weight / 2 : weight) + tower->GetCurrent();
            // A tower beside several entities is weighed once for each and counts with its highest
            // value. Between equals the earlier one stays.
            if (value > highest) std::tie(victim, highest) = std::pair(tower, value);
        }
    }
    return victim;
}

}  // namespace

void BreakEntity(ICircuitEntityBehaviour* entity, float repairTime) {
    if (!entity) return;
    // The tag joins those already set, and comes before the request so that its handlers find the
    // entity broken.
    entity->Data().SetTags(TagsUtil::AddTag(entity->Data().Tags(), EntityTags::BROKEN));
    QRepairRequest request{entity, repairTime};
    Messenger::Dispatch(request);
}

void BreakDownEvent::Activate() {
    BreakEntity(modules->entities->GetEntityAt<ICircuitEntityBehaviour>(tile), duration);
}

void BreakDownEvent::Describe(JsonFields& fields) {
    fields("tile", tile);
    fields("duration", duration);
}

void AdvancedBreakDownEvent::Activate() {
    BreakEntity(MostWorthBreaking(*modules->entities), duration);
}

void AdvancedBreakDownEvent::Describe(JsonFields& fields) {
    fields("duration", duration);
}

}  // namespace Assets::Scripts::EventSystem::Events
