/*
 * Turns a frequency into a blinking lamp and an arrow. SetHz decides whether to flash and how long
 * the dark gaps last, and UpdateLamp steps the blinking through Flash before it picks the colour.
 */
#include "ui/HzWarning.h"

#include "framework/ColorManager.h"
#include "framework/PlexaTime.h"
#include "messages/UIMessages.h"
#include "simulation/HzMonitor.h"

namespace Corvane {

void HzWarning::SetHz(float newHz) {
    hz = newHz;
    isFlashing = HzMonitor::GetStatus(hz) != HzBalanceStatus::Balanced;
    // The error is 0 at perfectHz and 1 as far off as maxHz. An error of 0.5 gives gaps of 0.5 s,
    // and from 0.9 on they stay at 0.1 s.
    const float error = std::abs(hz - HzMonitor::perfectHz) / (HzMonitor::maxHz - HzMonitor::perfectHz);
    flashOffTime = Clamp((1 - error) * maxFlashOffTime, minFlashOffTime, maxFlashOffTime);
}

bool HzWarning::Point(SceneObject& arrow) const {
    const HzBalanceStatus status = HzMonitor::GetStatus(hz);
    const bool shown = hz != HzMonitor::noHz && (status == HzBalanceStatus::Under || status == HzBalanceStatus::Over);
    arrow.SetActive(shown);
    if (shown) arrow.SetLocalEulerAngles({0, 0, status == HzBalanceStatus::Over ? 180 : 0});
    return shown;
}

Color HzWarning::UpdateLamp(bool running, const ModuleRefs& modules, SceneObject* source) {
    const ColorManager& colors = *modules.colors;
    const Color steady = running ? modules.hzMonitor->GetHzColor(hz) : Color(colors.black);
    if (Color32{steady} == colors.black) isFlashing = false;
    Flash(source);
    return lit ? Color(colors.redFlash) : steady;
}

void HzWarning::Flash(SceneObject* source) {
    const float now = PlexaTime::time();
    if (!isFlashing) {
        lit = false;
    } else if (nextOnTime < now) {
        lit = true;
        nextOffTime = now + flashOnTime;
        nextOnTime = nextOffTime + flashOffTime;
        Messenger::Dispatch(NFlashingWarning{source});
    } else if (nextOffTime < now) {
        lit = false;
        nextOnTime = now + flashOffTime;
        // Moving this past nextOnTime keeps the branch from running again next frame, which would
        // put off the next flash for ever.
        nextOffTime = nextOnTime + flashOnTime;
    }
}

}  // namespace Corvane
