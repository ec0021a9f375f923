/*
 * Maps a pointer's place along the track to a value, and shows the value by moving anchors.
 */
#include "engine/canvas/Slider.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    // Clamping comes last, so the range wins over the step: with a maximum of 2.5, 2.6 rounds to 3
    // and ends as 2.5.
    newValue = Clamp(wholeNumbers ? Round(newValue) : newValue, minValue, maxValue);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Control::OnPointerDown(data);
    OnDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!data.IsPrimary() || !IsUsable()) return;
    const RectTransform& track = handle ? *handle->Parent() : GetRect();
    if (const auto point = track.ScreenToLocal(data.position, data.pressHit.camera)) {
        SetValue(Lerp(minValue, maxValue, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, point->x)));
    }
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, value);
    // Anchors are shares of the track, so the handle stays right when the track is resized.
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
}

}  // namespace Engine
