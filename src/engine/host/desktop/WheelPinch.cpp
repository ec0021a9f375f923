#include "engine/host/desktop/WheelPinch.h"

#include "engine/math/Scalar.h"
#include "engine/platform/Input.h"

#include <functional>
#include <utility>

namespace Engine {
namespace {

constexpr int lowerFinger = 101;
constexpr int upperFinger = 102;
// Pixels from the pointer to each finger. Even at their widest they have moved too little to drag anything.
constexpr float firstReach = 1;
constexpr float spreadPerNotch = 1.15f;
constexpr float mostNotches = 10;
constexpr float catchUpPerSecond = 18;
constexpr float closeEnough = 0.02f;

}  // namespace

template <class Report> void WheelPinch::ReportFingers(Report report) const {
    const Vec2 reach{0, firstReach * std::pow(spreadPerNotch, shownNotches)};
    std::invoke(report, InputQueue::Get(), lowerFinger, center - reach);
    std::invoke(report, InputQueue::Get(), upperFinger, center + reach);
}

void WheelPinch::Turn(float notches, Vec2 pointer) {
    if (notches == 0) return;
    // Turning back starts afresh: the zoom may have hit its limit long before the fingers stopped.
    if (pinching && notches * wantedNotches < 0) End();
    if (!std::exchange(pinching, true)) {
        center = pointer;
        wantedNotches = shownNotches = 0;
        justBegun = true;
    }
    wantedNotches = Clamp(wantedNotches + notches, -mostNotches, mostNotches);
}

void WheelPinch::Advance(float seconds) {
    if (!pinching) return;
    if (justBegun) {
        // A pinch counts from where two new fingers come down, so the old ones must be gone first.
        if (Input::TouchCount() > 0) return;
        justBegun = false;
        ReportFingers(&InputQueue::Press);
    } else if (shownNotches == wantedNotches) {
        End();
    } else {
        shownNotches = Lerp(shownNotches, wantedNotches, 1 - std::exp(-catchUpPerSecond * seconds));
        if (std::abs(wantedNotches - shownNotches) < closeEnough) shownNotches = wantedNotches;
        ReportFingers(&InputQueue::Move);
    }
}

void WheelPinch::End() {
    if (std::exchange(pinching, false) && !justBegun) ReportFingers(&InputQueue::Cancel);
}

}  // namespace Engine
