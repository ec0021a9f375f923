#pragma once

#include "engine/canvas/EventHandlers.h"
#include "messages/Forward.h"

namespace Corvane {

// When the finger lifts, moves the scroll view of its object up or down to the nearest of some equal steps.
class ScrolRectSimpleSnap : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // The one created last.
    static ScrolRectSimpleSnap* Self();

    void Snap();

    // Only whoever takes the press is told of the release.
    void OnPointerDown(PointerEventData& /*data*/) override {}
    void OnPointerUp(PointerEventData& /*data*/) override { Snap(); }

    int snapSteps = -1;  // Below 1, nothing snaps.

private:
    void OnCreate() override;
};

}  // namespace Corvane
