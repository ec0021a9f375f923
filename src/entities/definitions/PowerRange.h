#pragma once

#include <algorithm>
#include <cmath>

namespace Corvane::Data {

// How much an entity produces or consumes: a setting from 0 to 1 between two ends that cannot cross.
struct PowerRange {
    enum class Steps { Smooth, WholePercent };

    Steps steps = Steps::Smooth;
    float min = 0;
    float max = 0;
    float setting = 0;

    float Value() const { return min + (max - min) * std::clamp(setting, 0.0f, 1.0f); }

    void SetMin(float value) { min = std::min(value, max); }
    void SetMax(float value) { max = std::max(value, min); }
    void Set(float value) {
        setting = std::clamp(value, 0.0f, 1.0f);
        if (steps == Steps::WholePercent) setting = std::nearbyint(setting * 100) / 100;
    }
};

}  // namespace Corvane::Data
