#pragma once

#include "engine/math/Random.h"

namespace PlexaGames {

// A stretch of numbers with both its ends.
struct MinMaxRange {
    float rangeStart = 0;
    float rangeEnd = 0;
};

struct MinMaxRangeHelpers {
    static float GetRandomValue(MinMaxRange range) { return Engine::Random::Range(range.rangeStart, range.rangeEnd); }
    static bool IsInRange(MinMaxRange range, float value) {
        return range.rangeStart <= value && value <= range.rangeEnd;
    }
};

}  // namespace PlexaGames
