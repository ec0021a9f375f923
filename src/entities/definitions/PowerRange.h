#pragma once

#include <algorithm>
#include <cmath>

namespace Corvane::Data {

// How much an entity produces or consumes: a setting from 0 to 1 between two ends that cannot cross.
struct PowerRange {
    float min = 0;
    float max = 0;
    float setting = 0;

    float Value() const { return min + (max - min) * std::clamp(setting, 0.0f, 1.0f); }

    void SetMin(float value) { min = std::min(value, max); }
    void SetMax(float value) { max = std::max(value, min); }
    void Set(float value) { setting = std::clamp(value, 0.0f, 1.0f); }
    void SetInWholePercent(float value) { setting = std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 100) / 100; }
};

}  // namespace Corvane::Data
