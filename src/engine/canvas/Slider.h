#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/Event.h"

namespace Engine {

// A number that is set by touching or dragging along a horizontal track.
class Slider : public Control, public PotentialDragHandler, public DragHandler {
public:
    float Value() const { return value; }
    // Keeps to the range and the step, and raises the event when that changes the value.
    void SetValue(float newValue);

    void OnPointerDown(PointerEventData& data) override;
    void OnPotentialDrag(PointerEventData& data) override {
        if (data.IsPrimary()) data.useDragThreshold = false;
    }
    void OnDrag(PointerEventData& data) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    // The track is the handle's parent. The fill reaches from its left end to the handle.
    Ref<RectTransform> handle;
    Ref<RectTransform> fill;

    Event<float> onValueChanged;

private:
    void OnStart() override { ShowValue(); }
    void ShowValue();

    float value = 0;
};

}  // namespace Engine
