/*
 * Each late update compares the canvas's state with the one kept from the frame before, and starts
 * the scaling only on the change from off to on.
 */
#include "ui/widgets/Entrance.h"

#include "engine/canvas/Canvas.h"
#include "engine/motion/Tween.h"

namespace Corvane {

void Entrance::OnCreate() {
    canvas = Object().GetComponentInParent<Canvas>();
}

void Entrance::OnLateUpdate() {
    constexpr float seconds = 0.3f;
    const bool shown = canvas && canvas->Enabled();
    if (std::exchange(wasShown, shown) || !shown) return;

    KillTweens(&Object());
    Object().SetLocalScale(Vec3{from});
    TweenScale(Object(), Vec3{1}, seconds).SetEase(Ease::OutBack).SetDelay(delay);
}

}  // namespace Corvane
