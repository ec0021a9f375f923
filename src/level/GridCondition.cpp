#include "level/GridCondition.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "simulation/CircuitData.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/HzMonitor.h"

namespace Corvane::Managers {

namespace {

// Up to this imbalance progress only stands still. Beyond it, it falls: at the limits about as fast as it can rise.
constexpr float toleratedImbalance = 0.3f;
constexpr float imbalancePenalty = 1.42f;

// Progress lost in every frame, however long the frame is.
constexpr float unpoweredPenalty = 0.001f;
constexpr float overloadedPenalty = 0.0005f;

void SurveyEntities(GridCondition& condition, const EntityManager& entities) {
    for (const IGameEntityBehaviour* entity : entities.Placed()) {
        // This runs over the whole board every frame, and a record's base kind tells the class faster than a cast.
        const EntityType kind = entity->Data().BaseType();
        if (kind == EntityType::CONSUMER) {
            const auto& house = static_cast<const IConsumer&>(*entity);
            ++condition.houses;
            if (house.GetGround() || !house.Data().On()) ++condition.unsuppliedHouses;
        } else if (kind == EntityType::CABLE) {
            const auto& load = static_cast<const CableBehaviour&>(*entity).LoadTension();
            if (load && load->Tension() > 0) ++condition.overloadedCables;
        }
    }
}

void SurveyCircuits(GridCondition& condition, const CircuitMonitor& monitor) {
    constexpr float range = HzMonitor::maxHz - HzMonitor::perfectHz;
    const auto& circuits = monitor.GetCircuits();
    for (const auto& circuit : circuits) {
        const HzBalanceStatus status = HzMonitor::GetStatus(circuit->Hz);
        if (status != HzBalanceStatus::None && status != HzBalanceStatus::Balanced) condition.balanced = false;
        if (circuit->Hz < HzMonitor::underProduction) condition.under = true;
        if (circuit->Hz > HzMonitor::overProduction) condition.over = true;
        condition.imbalance += std::min(range, std::abs(circuit->Hz - HzMonitor::perfectHz)) / range;
    }
    if (!circuits.empty()) condition.imbalance /= static_cast<float>(circuits.size());
}

}  // namespace

GridCondition GridCondition::Of(const EntityManager& entities, const CircuitMonitor& monitor) {
    GridCondition condition;
    SurveyEntities(condition, entities);
    SurveyCircuits(condition, monitor);
    return condition;
}

float GridCondition::ProgressChange(float perfectProgressTime, float frameTime) const {
    // An absurdly short time must not make the speed infinite, or a frame of no length would give no number.
    const float progressSpeed = std::min(1 / perfectProgressTime, std::numeric_limits<float>::max());
    const float share = balanced ? 1 : std::max(imbalance - toleratedImbalance, 0.0f) * -imbalancePenalty;
    float change = share * progressSpeed * frameTime;
    if (houses == 0 || unsuppliedHouses > 0) change = std::min(change, -unpoweredPenalty);
    if (overloadedCables > 0) change = std::min(change, -overloadedPenalty);
    return change;
}

}  // namespace Corvane::Managers
