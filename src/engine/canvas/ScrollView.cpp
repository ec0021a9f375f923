/*
 * Keeps the content's anchored position between two ends that RangeOf derives from the sizes of
 * content and viewport. A drag places the content relative to where it was grabbed, while
 * OnLateUpdate measures the finger's velocity. Once the drag ends, Glide uses up that velocity and
 * pulls the content back from beyond an end. The late update also compares positions between
 * frames, so a move by any route is reported there.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Layout.h"
#include "engine/platform/Time.h"

namespace Engine {
namespace {

constexpr float springRate = 14;
constexpr float overshootBrakeRate = 30;
constexpr float velocityFollowRate = 20;
constexpr float restingSpeed = 2;
constexpr float restingDistance = 0.05f;

// Beyond an end the content follows the finger less and less, and never by more than the viewport's size.
float Stretched(float overshoot, float viewSize) {
    constexpr float give = 0.55f;
    // A finger 100 beyond the end of a viewport of 200 gives 200 * (1 - 1 / 1.275), about 43.
    // Without a size there is nothing to divide by, so the content stays at its end.
    return viewSize > 0 ? Sign(overshoot) * viewSize * (1 - 1 / (std::abs(overshoot) * give / viewSize + 1)) : 0;
}

}  // namespace

float ScrollView::NormalizedPosition(Axis axis) const {
    Layouts::Update();
    // The range runs backwards: its max shows the left or bottom end, which is 0. Content that
    // cannot move also reads 0.
    const Range range = RangeOf(axis);
    return range.max > range.min ? (range.max - content->AnchoredPosition()[axis]) / (range.max - range.min) : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    Layouts::Update();
    const Range range = RangeOf(axis);
    Vec2 place = content->AnchoredPosition();
    place[axis] = LerpUnclamped(range.max, range.min, position);
    content->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (!data.IsPrimary()) return;
    // Starts from the press, so that the way covered before the drag began is not lost.
    const auto point = content->Parent()->ScreenToLocal(data.pressPosition, data.pressHit.camera);
    dragging = point.has_value();
    finger = data.pointerId;
    grabPoint = point.value_or(Vec2{});
    grabbedPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& data) {
    const RectTransform& viewport = *content->Parent();
    const auto point = viewport.ScreenToLocal(data.position, data.pressHit.camera);
    if (!dragging || data.pointerId != finger || !point) return;

    Vec2 place = content->AnchoredPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!Scrolls(axis)) continue;
        // Measured from the grab and not from the last place, which may already be damped;
        // otherwise the damping would add up with each event.
        const float wanted = grabbedPosition[axis] + (*point - grabPoint)[axis] * dragSensitivity;
        const float overshoot = RangeOf(axis).Overshoot(wanted);
        place[axis] = wanted - overshoot + (elastic ? Stretched(overshoot, viewport.Size()[axis]) : 0);
    }
    content->SetAnchoredPosition(place);
}

void ScrollView::OnScroll(PointerEventData& data) {
    // Turning the wheel towards oneself goes on down a column, or on to the right in a row.
    const Axis axis = vertical ? Vertical : Horizontal;
    const float step = data.scrollDelta.y * (vertical ? -scrollSensitivity : scrollSensitivity);
    const Range range = RangeOf(axis);
    Vec2 place = content->AnchoredPosition();
    place[axis] = Clamp(place[axis] + step, range.min, range.max);
    content->SetAnchoredPosition(place);
    StopMovement();
    onScrolled();
}

void ScrollView::OnLateUpdate() {
    if (!content || Time::Delta() <= 0) return;
    // Brings sizes up to date before the ends are worked out from them.
    Layouts::Update();

    Vec2 place = content->AnchoredPosition();
    if (!dragging) {
        for (const Axis axis : {Horizontal, Vertical}) {
            if (Scrolls(axis)) place[axis] = Glide(axis, place[axis]);
        }
        content->SetAnchoredPosition(place);
    } else if (inertia) {
        // Smoothed over several frames, so that one jerky frame does not decide the glide. The
        // check for a positive delta above keeps this division valid.
        const Vec2 fingerVelocity = (place - reportedPosition.value_or(place)) / Time::Delta();
        velocity = Lerp(velocity, fingerVelocity, Time::Delta() * velocityFollowRate);
    }

    // The first frame has nothing to compare with, so it only records the place.
    if (std::exchange(reportedPosition, place).value_or(place) != place) {
        onValueChanged({NormalizedPosition(Horizontal), NormalizedPosition(Vertical)});
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const RectTransform& viewport = *content->Parent();
    const float anchor = LerpUnclamped(content->AnchorMin()[axis], content->AnchorMax()[axis], content->Pivot()[axis]);
    const float viewSize = viewport.Size()[axis];

    // Content that is smaller than the viewport rests where its pivot says.
    const float size = std::max(content->Size()[axis], viewSize);
    // Viewport 200, content 500, pivot and anchors at the top: 500 - 200 = 300 shows the bottom
    // and 0 the top. Content of 100 counts as 200, so both ends are 0.
    const float atStart = size * content->Pivot()[axis] - viewSize * anchor;
    return {atStart - (size - viewSize), atStart};
}

float ScrollView::Glide(Axis axis, float position) {
    const Range range = RangeOf(axis);
    float& speed = velocity[axis];
    if (std::abs(speed) < restingSpeed) speed = 0;
    position += speed * Time::Delta();

    const float overshoot = range.Overshoot(position);
    if (overshoot == 0) {
        speed *= std::pow(decelerationRate, Time::Delta());
        return position;
    }
    if (!elastic || std::abs(overshoot) < restingDistance) {
        speed = 0;
        return Clamp(position, range.min, range.max);
    }
    speed *= std::exp(-overshootBrakeRate * Time::Delta());
    // The exponential makes the return independent of the frame rate; in a frame of 1/60 second
    // about a fifth of the overshoot goes.
    return position - overshoot * (1 - std::exp(-springRate * Time::Delta()));
}

}  // namespace Engine
