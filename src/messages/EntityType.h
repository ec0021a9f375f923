#pragma once

#include <concepts>
#include <cstdint>

namespace Corvane::Data {

// What an entity is: a base kind, joined with a production kind, a size or a decoration kind where it has one.
// The interconnector is the one kind with two base bits: SWEDEN plus the role it plays at the moment.
enum class EntityType : std::int32_t {
    PRODUCER = 1,
    CONSUMER = 2,
    CABLE = 4,
    WIND = 8,
    WATER = 16,
    SUN = 32,
    SMALL = 64,
    MEDIUM = 128,
    LARGE = 256,
    TRANSFORMER = 512,
    SWEDEN = 1024,
    DECOR = 2048,
    FOREST = 4096,
    MOUNTAIN = 8192,
};

// What is wrong with an entity. The empty set, `EntityTags{}`, is a healthy one.
enum class EntityTags : std::int32_t {
    BROKEN = 1,
    UNDER_CONSTRUCTION = 2,
    OVERLOADED = 4,
};

template <class T>
concept EntityFlags = std::same_as<T, EntityType> || std::same_as<T, EntityTags>;

template <EntityFlags T> constexpr T operator|(T a, T b) {
    return static_cast<T>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
template <EntityFlags T> constexpr T operator&(T a, T b) {
    return static_cast<T>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
template <EntityFlags T> constexpr T operator^(T a, T b) {
    return static_cast<T>(static_cast<std::int32_t>(a) ^ static_cast<std::int32_t>(b));
}
template <EntityFlags T> constexpr T operator~(T a) {
    return static_cast<T>(~static_cast<std::int32_t>(a));
}

// The whole types that stand on a board.
namespace EntityTypes {
inline constexpr EntityType WindPlant = EntityType::PRODUCER | EntityType::WIND;
inline constexpr EntityType HydroPlant = EntityType::PRODUCER | EntityType::WATER;
inline constexpr EntityType SolarPlant = EntityType::PRODUCER | EntityType::SUN;
inline constexpr EntityType SmallHouse = EntityType::CONSUMER | EntityType::SMALL;
inline constexpr EntityType MediumHouse = EntityType::CONSUMER | EntityType::MEDIUM;
inline constexpr EntityType LargeHouse = EntityType::CONSUMER | EntityType::LARGE;
inline constexpr EntityType SmallTower = EntityType::CABLE | EntityType::SMALL;
inline constexpr EntityType MediumTower = EntityType::CABLE | EntityType::MEDIUM;
inline constexpr EntityType LargeTower = EntityType::CABLE | EntityType::LARGE;
inline constexpr EntityType SwedenProducing = EntityType::SWEDEN | EntityType::PRODUCER;
inline constexpr EntityType SwedenConsuming = EntityType::SWEDEN | EntityType::CONSUMER;
inline constexpr EntityType SmallForest = EntityType::DECOR | EntityType::FOREST | EntityType::SMALL;
inline constexpr EntityType MediumForest = EntityType::DECOR | EntityType::FOREST | EntityType::MEDIUM;
inline constexpr EntityType LargeForest = EntityType::DECOR | EntityType::FOREST | EntityType::LARGE;
inline constexpr EntityType SmallMountain = EntityType::DECOR | EntityType::MOUNTAIN | EntityType::SMALL;
inline constexpr EntityType MediumMountain = EntityType::DECOR | EntityType::MOUNTAIN | EntityType::MEDIUM;
inline constexpr EntityType LargeMountain = EntityType::DECOR | EntityType::MOUNTAIN | EntityType::LARGE;
}  // namespace EntityTypes

// Reads and replaces the parts of an entity type.
struct EntityTypeHelper {
    using enum EntityType;

    static constexpr EntityType BaseMask = PRODUCER | CONSUMER | CABLE | TRANSFORMER | SWEDEN | DECOR;
    static constexpr EntityType ProductionMask = WIND | WATER | SUN;
    static constexpr EntityType SizeMask = SMALL | MEDIUM | LARGE;

    static constexpr EntityType GetBaseType(EntityType type) { return type & BaseMask; }
    static constexpr EntityType GetProductionType(EntityType type) { return type & ProductionMask; }
    static constexpr EntityType GetSizeType(EntityType type) { return type & SizeMask; }

    static constexpr EntityType SetBaseType(EntityType type, EntityType isType) {
        return (type & ~BaseMask) | (isType & BaseMask);
    }
    static constexpr EntityType SetProductionType(EntityType type, EntityType isType) {
        return (type & ~ProductionMask) | (isType & ProductionMask);
    }
    static constexpr EntityType SetSizeType(EntityType type, EntityType isType) {
        return (type & ~SizeMask) | (isType & SizeMask);
    }

    static constexpr bool IsType(EntityType type, EntityType isType) { return (type & isType) == isType; }
    static constexpr bool HasTag(EntityType tags, EntityType hasTag) { return IsType(tags, hasTag); }
    static constexpr EntityType Mask(EntityType type, EntityType mask) { return type & mask; }
    static constexpr EntityType AddTag(EntityType tags, EntityType setTag) { return tags | setTag; }
    static constexpr EntityType RemoveTag(EntityType tags, EntityType removeTag) { return tags & ~removeTag; }
    static constexpr EntityType ToggleTag(EntityType tags, EntityType toggleTag) { return tags ^ toggleTag; }

    // All forms of the interconnector count as one kind: they share a pool, a prototype and a factory.
    static constexpr EntityType WithoutRole(EntityType type) { return HasTag(type, SWEDEN) ? SWEDEN : type; }
};

// Set operations on tags. None of them changes a record: the caller writes the result back.
struct TagsUtil {
    static constexpr bool HasTag(EntityTags tags, EntityTags hasTag) { return (tags & hasTag) == hasTag; }
    static constexpr EntityTags AddTag(EntityTags tags, EntityTags setTag) { return tags | setTag; }
    static constexpr EntityTags RemoveTag(EntityTags tags, EntityTags removeTag) { return tags & ~removeTag; }
    static constexpr EntityTags ToggleTag(EntityTags tags, EntityTags toggleTag) { return tags ^ toggleTag; }
};

}  // namespace Corvane::Data
