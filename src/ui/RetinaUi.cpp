/*
 * Derives one scale from the screen's height, hands it to the canvas scalers below and publishes
 * it for the static getters. It runs at creation and again when an input differs from those last
 * used.
 */
#include "ui/RetinaUi.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/scene/PerRun.h"

namespace Corvane {
namespace {

constexpr float tiniestScale = 0.0001f;
constexpr float insetShare = 0.25f;

struct Published {
    float scaleFactor = 1;
    float leftMargin = 0;
};

}  // namespace

float RetinaUi::ScaleFactor() {
    return PerRun<Published>().scaleFactor;
}

float RetinaUi::LeftMargin() {
    return PerRun<Published>().leftMargin;
}

void RetinaUi::OnLateUpdate() {
    if (CurrentInputs() != used) Rescale();
}

RetinaUi::Inputs RetinaUi::CurrentInputs() const {
    return {Screen::Height(), scaleFromSize, minScale, maxScale};
}

void RetinaUi::Rescale() {
    used = CurrentInputs();
    const float scale = Clamp(float(used.screenHeight) / float(scaleFromSize), minScale, maxScale);
    // The first call must go through even at a scale of 1, or nothing would be published.
    if (std::exchange(published, true) && scale == _scaleFactor) return;

    // The margin below is divided by the scale, so it must not be zero.
    _scaleFactor = scale > 0 ? scale : tiniestScale;
    PerRun<Published>() = {_scaleFactor, Screen::SafeArea().min.x * insetShare / _scaleFactor};
    for (CanvasScaler* scaler : Object().GetComponentsInChildren<CanvasScaler>(true)) {
        scaler->SetScaleFactor(_scaleFactor);
    }
}

}  // namespace Corvane
