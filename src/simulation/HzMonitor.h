#pragma once

#include "engine/math/Gradient.h"
#include "framework/Messenger.h"
#include "messages/StartupMessages.h"

namespace Corvane::Sim {

// The rules of frequency: what a surplus or a shortage does to a circuit, what counts as balanced, and how it is
// coloured. It also keeps the overall frequency of the board and announces each change with NHzUpdated.
class HzMonitor : public Listener {
public:
    enum class HzBalanceStatus { None, Under, Balanced, Over };

    static constexpr float perfectHz = 50;
    static constexpr float minHz = 48;
    static constexpr float maxHz = 52;
    // The limits of the balanced band, which both belong to it.
    static constexpr float underProduction = 49.8f;
    static constexpr float overProduction = 50.2f;
    // Stands for "no frequency to show".
    static constexpr float noHz = 100;

    HzMonitor();

    // 0 for demand without supply, and infinity for supply without demand.
    static float CalculateHz(float production, float consumption);
    static HzBalanceStatus GetStatus(float hz);
    Color GetHzColor(float hz) const;

    // The mean over the circuits that have both a producer and a consumer; minHz when there is none.
    float Hz() const { return hertz; }
    void Update();

    // Runs over hertz / 100.
    const Gradient& HzGradient() const { return hzGradient; }

private:
    void OnSetupComplete(const NSetupComplete& msg);
    void SetHz(float hz);

    float hertz = perfectHz;
    Gradient hzGradient;
    CircuitMonitor* circuitMonitor = nullptr;
    ColorManager* colors = nullptr;
};

using HzBalanceStatus = HzMonitor::HzBalanceStatus;

}  // namespace Corvane::Sim
