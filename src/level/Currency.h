#pragma once

#include "framework/json/JsonForward.h"
#include "messages/EntityType.h"
#include "messages/Enums.h"

#include <algorithm>

namespace Corvane::Data {

// How much of one kind of stock a level has.
class Currency {
public:
    Currency() = default;
    Currency(CurrencyType kind, int count) : type(kind) { SetAmount(count); }

    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = std::max(amount, 0); }

    void Describe(PlexaGames::JsonFields& fields);

    CurrencyType type{};

private:
    int _amount = 0;
};

// Between kinds of stock and the entities that they pay for.
struct CurrencyTypeExtensions {
    using enum CurrencyType;

    static constexpr bool IsTransformer(CurrencyType c) { return c == TRANSFORMER; }
    static constexpr bool IsLarge(CurrencyType c) { return c == TRANSMISSION_TOWER_LARGE; }
    static constexpr bool IsMedium(CurrencyType c) { return c == TRANSMISSION_TOWER_MEDIUM; }
    static constexpr bool IsSmall(CurrencyType c) { return c == TRANSMISSION_TOWER_SMALL; }
    static constexpr bool IsTransformer(EntityType t) {
        return EntityTypeHelper::GetBaseType(t) == EntityType::TRANSFORMER;
    }
    static constexpr bool IsLarge(EntityType t) { return EntityTypeHelper::GetSizeType(t) == EntityType::LARGE; }
    static constexpr bool IsMedium(EntityType t) { return EntityTypeHelper::GetSizeType(t) == EntityType::MEDIUM; }
    static constexpr bool IsSmall(EntityType t) { return EntityTypeHelper::GetSizeType(t) == EntityType::SMALL; }

    static constexpr bool IsSameSizeAs(CurrencyType c, EntityType t) {
        return (IsTransformer(c) && IsTransformer(t)) || (IsLarge(c) && IsLarge(t)) || (IsMedium(c) && IsMedium(t)) ||
               (IsSmall(c) && IsSmall(t));
    }

    // The stock that an entity type, or a bare size, is paid from.
    static constexpr CurrencyType SetSameSizeAs(EntityType t) {
        if (IsTransformer(t)) return TRANSFORMER;
        if (IsLarge(t)) return TRANSMISSION_TOWER_LARGE;
        if (IsMedium(t)) return TRANSMISSION_TOWER_MEDIUM;
        return IsSmall(t) ? TRANSMISSION_TOWER_SMALL : DEFAULT;
    }

    // The build size of a stock. Those that build nothing count as small.
    static constexpr EntityType GetEntitySize(CurrencyType c) {
        if (IsTransformer(c)) return EntityType::TRANSFORMER;
        if (IsLarge(c)) return EntityType::LARGE;
        return IsMedium(c) ? EntityType::MEDIUM : EntityType::SMALL;
    }
};

}  // namespace Corvane::Data
