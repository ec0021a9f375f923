/*
 * Works out the frequency of a circuit from its balance, and reports one average for the whole
 * board. CircuitMonitor calls CalculateHz for each record; Update later averages the stored
 * results and announces a change through SetHz. Update needs the monitor that OnSetupComplete
 * stores, and GetHzColor needs the colours.
 */
#include "simulation/HzMonitor.h"

#include "framework/ColorManager.h"
#include "messages/CircuitMessages.h"
#include "messages/ModuleRefs.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/Simulator.h"

namespace Corvane::Sim {
namespace {

constexpr float hzPerUnitOfSurplus = 0.05f;

constexpr float GradientTime(float hz) {
    return hz / 100;
}

}  // namespace

HzMonitor::HzMonitor() {
    Messenger::AddListener(this, &HzMonitor::OnSetupComplete);
}

void HzMonitor::OnSetupComplete(const NSetupComplete& msg) {
    circuitMonitor = &msg.modules->simulator->GetCircuitMonitor();
    colors = msg.modules->colors;
    if (!colors) return;
    // Two keys share the time of each limit of the balanced range, so that the tint and the green
    // meet there without blending.
    hzGradient.colorKeys = {
        {colors->hzMaxUnder, GradientTime(minHz)},         {colors->hzMinUnder, GradientTime(underProduction)},
        {colors->green, GradientTime(underProduction)},    {colors->green, GradientTime(overProduction)},
        {colors->hzMinOver, GradientTime(overProduction)}, {colors->hzMaxOver, GradientTime(maxHz)},
    };
    hzGradient.alphaKeys = {{1, 0}, {1, 1}};
}

float HzMonitor::CalculateHz(float production, float consumption) {
    // These exact zero cases bypass the clamp: demand without supply gives 0, supply without
    // demand gives infinity, and an idle circuit counts as perfect.
    if (production == 0) return consumption == 0 ? perfectHz : 0;
    if (consumption == 0) return infinity;
    // A surplus of 20 raises the result by 1 above `perfectHz`, and a shortage of 20 lowers it by
    // 1, within the limits.
    return Clamp(perfectHz + (production - consumption) * hzPerUnitOfSurplus, minHz, maxHz);
}

HzBalanceStatus HzMonitor::GetStatus(float hz) {
    // Tested before the ranges, so that `noHz` is not graded as a frequency. Both limits
    // themselves count as balanced.
    if (hz == noHz) return HzBalanceStatus::None;
    if (hz < underProduction) return HzBalanceStatus::Under;
    return hz > overProduction ? HzBalanceStatus::Over : HzBalanceStatus::Balanced;
}

Color HzMonitor::GetHzColor(float hz) const {
    switch (GetStatus(hz)) {
    case HzBalanceStatus::Balanced: return colors->green;
    case HzBalanceStatus::None: return colors->black;
    default: return hzGradient.Evaluate(GradientTime(hz));
    }
}

void HzMonitor::Update() {
    float sum = 0;
    float count = 0;
    for (const auto& circuit : circuitMonitor->GetCircuits()) {
        if (circuit->producers == 0 || circuit->consumers == 0) continue;
        // Houses that ask for nothing leave their circuit at infinity, which no gauge can show.
        sum += std::min(circuit->Hz, maxHz);
        ++count;
    }
    // With no circuit that has both sides, the lowest value is reported, and the division by zero
    // is avoided.
    SetHz(count > 0 ? sum / count : minHz);
}

void HzMonitor::SetHz(float hz) {
    // An unchanged value sends no message, so Update can run repeatedly without waking the
    // listeners.
    if (hz == hertz) return;
    hertz = hz;
    Messenger::Dispatch(NHzUpdated{.hz = hz});
}

}  // namespace Corvane::Sim
