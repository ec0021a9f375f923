/*
 * Reports a click if the last pointer position lies within ten pixels of the press, and the
 * movement in each frame while a drag lasts. Press, drag and update share curPos.
 */
#include "ui/input/PointerHandler.h"

#include "engine/platform/Input.h"

namespace Corvane::InputSystem {
namespace {

constexpr float longestTapPixels = 10;

}  // namespace

PointerHandler& PointerHandler::OnClick(const Owner* owner, PDataEvent::Callback listener) {
    onClick.Add(owner, std::move(listener));
    return *this;
}

PointerHandler& PointerHandler::OnPan(const Owner* owner, PanEvent::Callback listener) {
    onPan.Add(owner, std::move(listener));
    return *this;
}

void PointerHandler::OnPointerDown(PointerEventData& /*data*/) {
    downPos = curPos = Input::PointerPosition();
}

void PointerHandler::OnDrag(PointerEventData& /*data*/) {
    curPos = Input::PointerPosition();
}

void PointerHandler::OnPointerClick(PointerEventData& data) {
    if (glm::distance(curPos, downPos) <= longestTapPixels) onClick(data);
}

void PointerHandler::OnUpdate() {
    // The exchange makes curPos the base for the next frame: a move from 100 to 108 reports 8
    // once, then 0 while the finger rests.
    if (isDragging) onPan(curPos - std::exchange(prevPos, curPos));
}

void PointerHandler::SetDragging(bool dragging) {
    // Both positions start at the pointer, so the way covered before the drag began is not
    // reported as a first jump.
    prevPos = curPos = Input::PointerPosition();
    isDragging = dragging;
}

}  // namespace Corvane::InputSystem
