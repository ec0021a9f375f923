/*
 * Tells a hold from a drag: a press starts a clock that OnUpdate carries to Lift, unless a release
 * or enough movement ends it first.
 */
#include "editor/widgets/EntityMover.h"

#include "engine/platform/Time.h"

namespace Corvane {

void EntityMover::SetActive(bool active) {
    if (holding) EndHold();
    if (!active) draging = false;  // It will not hear that drag end.
    _active = active;
    Object().SetActive(active);
}

void EntityMover::OnPointerDown(PointerEventData&) {
    if (!_active) return;
    holding = true;
    holdBeginTime = Time::RealTime();
    holdTimeUpdated(0);
}

void EntityMover::OnUpdate() {
    if (!holding) return;
    const auto elapsed = static_cast<float>(Time::RealTime() - holdBeginTime);
    holdTimeUpdated(elapsed / holdTime);
    if (elapsed <= holdTime) return;
    // Cleared before Lift, so that a listener that calls SetActive finds no hold to end.
    holding = false;
    Lift();
    holdTimeUpdated(noHold);
}

void EntityMover::OnPointerUp(PointerEventData&) {
    if (_active) EndHold();
}

void EntityMover::OnBeginDrag(PointerEventData& data) {
    if (_active) dragStart = data.position;
}

void EntityMover::OnDrag(PointerEventData& data) {
    const Vec2 moved = data.position - dragStart;
    // Small movements are forgiven only during a hold: 2 pixels give 4 and let it run on, 3 give 9
    // and begin the drag.
    if (!_active || draging || (holding && glm::dot(moved, moved) <= dragTreshold)) return;
    EndHold();
    BeginDrag();
    draging = true;
}

void EntityMover::OnEndDrag(PointerEventData&) {
    // Reports an end only for a drag that OnDrag has begun.
    if (_active && std::exchange(draging, false)) EndDrag();
}

void EntityMover::EndHold() {
    holding = false;
    holdTimeUpdated(noHold);
}

}  // namespace Corvane
