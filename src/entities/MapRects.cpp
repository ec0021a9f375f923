/*
 * Lists the cells an entity type covers, as offsets from its origin cell before any rotation.
 * Lookup needs the exact type, so variants such as the three Sweden types have their own rows.
 * Tiles gives a view of the constant table, and CopyFrom a vector that the caller may change.
 */
#include "entities/MapRects.h"

namespace Corvane::Managers {

namespace {

constexpr Point oneCell[] = {{0, 0}};
constexpr Point mediumForest[] = {{0, 0}, {0, 1}};
constexpr Point largeForest[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
// A 3 by 3 block around the origin without the corner (1, -1).
constexpr Point mediumMountain[] = {{0, 0}, {0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, -1}};
constexpr Point largeMountain[] = {{0, 0},   {0, 1},   {0, -1}, {0, 2}, {-1, 0}, {-1, 1},
                                   {-1, -1}, {-2, -1}, {-2, 0}, {1, 0}, {1, 1},  {1, -1}};
// The origin stands alone before a 3 by 3 block at y 1 to 3, ten cells in all.
constexpr Point solarPlant[] = {{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, 2}, {0, 2}, {1, 2}, {-1, 3}, {0, 3}, {1, 3}};

struct Footprint {
    EntityType type;
    std::span<const Point> tiles;
};

constexpr Footprint footprints[] = {
    {EntityTypes::SmallForest, oneCell},
    {EntityTypes::MediumForest, mediumForest},
    {EntityTypes::LargeForest, largeForest},
    {EntityTypes::SmallMountain, oneCell},
    {EntityTypes::MediumMountain, mediumMountain},
    {EntityTypes::LargeMountain, largeMountain},
    {EntityTypes::SmallHouse, oneCell},
    {EntityTypes::MediumHouse, oneCell},
    {EntityTypes::LargeHouse, oneCell},
    {EntityTypes::SmallTower, oneCell},
    {EntityTypes::MediumTower, oneCell},
    {EntityTypes::LargeTower, oneCell},
    {EntityTypes::SolarPlant, solarPlant},
    {EntityTypes::HydroPlant, oneCell},
    {EntityTypes::WindPlant, oneCell},
    {EntityType::SWEDEN, oneCell},
    {EntityTypes::SwedenProducing, oneCell},
    {EntityTypes::SwedenConsuming, oneCell},
    {EntityType::TRANSFORMER, oneCell},
};

}  // namespace

std::span<const Point> MapRects::Tiles(EntityType type) {
    for (const Footprint& footprint : footprints) {
        if (footprint.type == type) return footprint.tiles;
    }
    return {};
}

std::vector<Point> MapRects::CopyFrom(EntityType type) {
    std::span<const Point> tiles = Tiles(type);
    // An unlisted type still covers its origin cell here, though Tiles gives none, and so
    // FitColliders adds no collider for it.
    if (tiles.empty()) tiles = oneCell;
    return {tiles.begin(), tiles.end()};
}

}  // namespace Corvane::Managers
