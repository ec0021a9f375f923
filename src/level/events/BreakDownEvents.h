#pragma once

#include "framework/Point.h"
#include "level/events/EventBase.h"

namespace Assets::Scripts::EventSystem::Events {

inline constexpr float defaultRepairTime = 5;

// Breaks the entity, if there is one, and sends for a worker.
void BreakEntity(ICircuitEntityBehaviour* entity, float repairTime);

// Breaks whatever stands on one cell.
struct BreakDownEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    Point tile;
    float duration = defaultRepairTime;
};

// Breaks the tower whose loss hurts most: a house's only one, or else the busiest beside a plant.
struct AdvancedBreakDownEvent final : EventBase {
    void Activate() override;
    void Describe(JsonFields& fields);

    float duration = defaultRepairTime;
};

}  // namespace Assets::Scripts::EventSystem::Events
