/*
 * Looks up which sizes and rotations an entity may be given, and steps through the allowed
 * rotations.
 */
#include "editor/EntityContextMenuConfig.h"

#include "framework/D.h"
#include "simulation/Direction.h"

namespace Corvane {

namespace {

constexpr EntityContextMenuConfig anySizeAndTurn{EntityTypeHelper::SizeMask, EntityRotation::All};

constexpr std::pair<EntityType, EntityContextMenuConfig> commandMap[] = {
    {EntityType::CONSUMER, anySizeAndTurn},
    {EntityTypes::SolarPlant, {}},
    {EntityTypes::WindPlant, {}},
    {EntityTypes::HydroPlant, {.rotations = EntityRotation::N | EntityRotation::W}},  // The dam faces the camera.
    {EntityType::DECOR | EntityType::FOREST, anySizeAndTurn},
    {EntityType::DECOR | EntityType::MOUNTAIN, anySizeAndTurn},
    {EntityType::TRANSFORMER, {}},
};

}  // namespace

int EntityContextMenuConfig::NextRotation(int rotation) const {
    for (int turns = 1; turns < Direction::count; ++turns) {
        // Adding the count keeps a negative rotation in range. With N and W allowed the mask is 9:
        // from 0 the bits 2 and 4 fail and 8 fits, giving 3; from 3 the next is 0.
        const int candidate = (rotation % Direction::count + Direction::count + turns) % Direction::count;
        if (static_cast<int>(rotations) & (1 << candidate)) return candidate;
    }
    return rotation;
}

EntityContextMenuConfig GetCtxMenuConfig(EntityType type) {
    // Goes from the exact type to the type without its size to the base type, so a special entry
    // wins over a general one.
    for (const EntityType key : {type, EntityTypeHelper::SetSizeType(type, {}), EntityTypeHelper::GetBaseType(type)}) {
        for (const auto& [kind, config] : commandMap) {
            if (kind == key) return config;
        }
    }
    D::Log("Could not find commands for", type);
    return {};
}

}  // namespace Corvane
