/*
 * Rounds the view's vertical position to a step on release; Self() gives access to the instance
 * through storage kept per run.
 */
#include "ui/widgets/ScrolRectSimpleSnap.h"

#include "engine/canvas/ScrollView.h"
#include "engine/scene/PerRun.h"

namespace Corvane {

ScrolRectSimpleSnap* ScrolRectSimpleSnap::Self() {
    return PerRun<Ref<ScrolRectSimpleSnap>>();
}

void ScrolRectSimpleSnap::OnCreate() {
    PerRun<Ref<ScrolRectSimpleSnap>>() = this;
}

void ScrolRectSimpleSnap::Snap() {
    auto* scrollRect = GetComponent<ScrollView>();
    if (!scrollRect || snapSteps < 1) return;
    const auto steps = float(snapSteps);
    // With 4 steps, 0.6 becomes 2.4, rounds to 2 and lands on 0.5.
    scrollRect->SetNormalizedPosition(Vertical, Round(scrollRect->NormalizedPosition(Vertical) * steps) / steps);
}

}  // namespace Corvane
