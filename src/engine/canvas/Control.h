#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/canvas/RectTransform.h"

namespace Engine {

// Base of the widgets that answer a finger or the left mouse button; the other buttons pass them by. While pressed it
// is painted smaller and darker, children included, and while it cannot be used, fainter. Its pose and colours stay
// untouched, so tweens on them are not disturbed.
class Control : public CanvasComponent, public PointerDownHandler, public PointerUpHandler, public SelectHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool usable) { interactable = usable; }
    // Also minds the canvas groups around it.
    bool IsUsable() const;

    // 1 under a finger, fading to 0 after the release, so that the quickest tap shows too.
    float Pressure() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(EventData& /*data*/) override {}

    float pressedScale = 1;
    float pressedBrightness = 1;
    float disabledAlpha = 1;

protected:
    // False while it is hidden or covered. It may stay selected then, but must not answer keys.
    bool IsInReach() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool interactable = true;
    bool pressed = false;
    float releaseTime = -infinity;
};

}  // namespace Engine
