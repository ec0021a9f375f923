#include "engine/render/QualityGovernor.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr double slowSeconds = 1.0 / 20;
constexpr double quickSeconds = 1.0 / 45;
// A level's first frames and a shader's first use stall any device; only a run of slow frames counts.
constexpr int slowFramesBorne = 12;
constexpr int mostPatience = 60 * 600;
constexpr float scalePerStep = 0.8f;
constexpr float lowestWorldHeight = 450;

float ScaleAt(int step) {
    return std::pow(scalePerStep, float(std::max(step - 1, 0)));
}

}  // namespace

DrawQuality QualityGovernor::Quality() const {
    return {step == 0, ScaleAt(step)};
}

void QualityGovernor::Record(double seconds, int pixelHeight) {
    const auto isLegible = [&](int at) { return at <= 1 || ScaleAt(at) * float(pixelHeight) >= lowestWorldHeight; };
    while (!isLegible(step)) --step;  // The window has shrunk.
    slowFrames = seconds > slowSeconds && isLegible(step + 1) ? slowFrames + 1 : 0;
    quickFrames = seconds < quickSeconds && step > bestStep ? quickFrames + 1 : 0;

    if (slowFrames >= slowFramesBorne) {
        ++step;
        slowFrames = 0;
    } else if (quickFrames >= patience) {
        --step;
        quickFrames = 0;
        // So that a device between two steps does not flicker from one to the other.
        patience = std::min(patience * 2, mostPatience);
    }
}

}  // namespace Engine
