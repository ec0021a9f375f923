#pragma once

#include "messages/Forward.h"

namespace Corvane::Managers {

// What is wrong with the power grid at this moment, and what that does to progress.
struct GridCondition {
    static GridCondition Of(const EntityManager& entities, const CircuitMonitor& monitor);

    // The change of progress in one frame, for a level that takes `perfectProgressTime` when all is well.
    float ProgressChange(float perfectProgressTime, float frameTime) const;

    int houses = 0;
    int unsuppliedHouses = 0;
    int overloadedCables = 0;

    bool balanced = true;
    bool under = false;
    bool over = false;
    // How far the circuits are from 50 Hz on average: 1 when all are at a limit.
    float imbalance = 0;
};

}  // namespace Corvane::Managers
