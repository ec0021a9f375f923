/*
 * Keeps one record for each pointer id and turns changes in it into events. TouchPointerModule
 * calls Track first, which refreshes position and hit, and then Press, Move or Lift on the record
 * it gets back. Press chooses the receivers that Move and Release use later. Lift erases the
 * record, so the reference is dead afterwards. Press and release events are echoed to the module's
 * own object, while hovering and the steps of a drag reach the receiver alone.
 */
#include "ui/input/PointerModuleBase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Corvane::InputSystem {
namespace {

constexpr double repeatedClickSeconds = 0.3;

PointerButton ButtonOf(int pointerId) {
    if (pointerId == mouseRightId) return PointerButton::Right;
    if (pointerId == mouseMiddleId) return PointerButton::Middle;
    return PointerButton::Left;
}

}  // namespace

void PointerModuleBase::Deactivate() {
    // Each pass must erase a record or the loop would not end, so an override of Lift has to call
    // Forget. Starting from begin() again avoids an iterator to an erased entry.
    while (!pointers.empty()) {
        PointerEventData& pointer = pointers.begin()->second;
        pointer.eligibleForClick = false;
        Lift(pointer);
    }
}

PointerEventData& PointerModuleBase::Track(int pointerId, Vec2 position) {
    const auto [entry, isNew] = pointers.try_emplace(pointerId);
    PointerEventData& pointer = entry->second;
    pointer.used = false;
    pointer.pointerId = pointerId;
    pointer.button = ButtonOf(pointerId);
    // This must come before the position is overwritten. A new record has no earlier position, so
    // its delta is zero and not a jump from the origin.
    pointer.delta = isNew ? Vec2{} : position - pointer.position;
    pointer.position = position;
    pointer.currentHit = EventSystem::HitAt(position);
    // Two fingers on the board are a pinch and no tap, also while the camera takes no notice of them.
    const SceneObject* pressed = pointer.pressHit.object;
    if (Input::TouchCount() > 1 && pressed && !pressed->GetComponent<RectTransform>()) pointer.eligibleForClick = false;
    return pointer;
}

void PointerModuleBase::Press(PointerEventData& pointer) {
    SceneObject* hit = pointer.currentHit.object;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.currentHit;
    if (FindReceiver<SelectHandler>(hit) != EventSystem::Selected()) EventSystem::SetSelected(nullptr);

    SceneObject* receiver = FindReceiver<PointerDownHandler>(hit);
    DeliverAndEcho(receiver, &PointerDownHandler::OnPointerDown, pointer);
    // An object that handles clicks but not presses is remembered too, or Release could not match
    // it and its click would be lost.
    pointer.pressReceiver = receiver ? receiver : FindReceiver<PointerClickHandler>(hit);
    pointer.clickCount = CountClick(pointer.pressReceiver);

    pointer.dragReceiver = FindReceiver<DragHandler>(hit);
    if (pointer.dragReceiver) DeliverAndEcho(pointer.dragReceiver, &PotentialDragHandler::OnPotentialDrag, pointer);
}

void PointerModuleBase::Move(PointerEventData& pointer) {
    if (pointer.dragReceiver && pointer.delta != Vec2{}) Drag(pointer);
}

void PointerModuleBase::Release(PointerEventData& pointer) {
    DeliverAndEcho(pointer.pressReceiver, &PointerUpHandler::OnPointerUp, pointer);

    SceneObject* hit = pointer.currentHit.object;
    // Sliding off a button changes the click receiver under the pointer and so cancels the click.
    // Where nothing handles clicks both sides are null, and the click still goes to the module's
    // own object.
    if (pointer.eligibleForClick && pointer.pressReceiver == FindReceiver<PointerClickHandler>(hit)) {
        DeliverAndEcho(pointer.pressReceiver, &PointerClickHandler::OnPointerClick, pointer);
    } else if (pointer.dragReceiver) {
        DeliverAndEcho(FindReceiver<DropHandler>(hit), &DropHandler::OnDrop, pointer);
    }
    if (pointer.dragging) DeliverAndEcho(pointer.dragReceiver, &EndDragHandler::OnEndDrag, pointer);
}

void PointerModuleBase::Lift(PointerEventData& pointer) {
    Release(pointer);
    Forget(pointer);
}

void PointerModuleBase::Forget(const PointerEventData& pointer) {
    // The id is copied because the reference leads into the very record that is erased.
    pointers.erase(int{pointer.pointerId});
}

// Objects that hold both the old and the new target are neither left nor entered.
void PointerModuleBase::Hover(PointerEventData& pointer, SceneObject* object) {
    auto& hovered = pointer.hovered;
    if (!hovered.empty() && object && hovered.front() == object) return;

    // Going from an icon in button A to button B on the same panel sends exits to the icon and A
    // and an enter to B. The panel is in both chains and hears nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, {});
    for (SceneObject* left : before) {
        if (left && !(object && object->IsChildOf(*left))) Deliver(left, &PointerExitHandler::OnPointerExit, pointer);
    }
    for (; object; object = object->Parent()) {
        hovered.emplace_back(object);
        if (std::ranges::find(before, object, &Ref<SceneObject>::Get) == before.end()) {
            Deliver(object, &PointerEnterHandler::OnPointerEnter, pointer);
        }
    }
}

void PointerModuleBase::Drag(PointerEventData& pointer) {
    if (!pointer.dragging) {
        // The distance is taken from the press and not from the last frame, so a slow movement
        // adds up until it passes the threshold.
        const float travel = glm::distance(pointer.position, pointer.pressPosition);
        if (pointer.useDragThreshold && travel < EventSystem::pixelDragThreshold) return;
        Deliver(pointer.dragReceiver, &BeginDragHandler::OnBeginDrag, pointer);
        pointer.dragging = true;
    }
    // A button in a list lets go when the list starts to scroll.
    if (pointer.pressReceiver != pointer.dragReceiver.Get()) {
        Deliver(pointer.pressReceiver, &PointerUpHandler::OnPointerUp, pointer);
        // With the receiver cleared, Release does not send it a second OnPointerUp.
        pointer.pressReceiver = nullptr;
        pointer.eligibleForClick = false;
    }
    Deliver(pointer.dragReceiver, &DragHandler::OnDrag, pointer);
}

int PointerModuleBase::CountClick(SceneObject* receiver) {
    // Time runs from the previous press, not the first: presses on one receiver at 0, 0.2 and 0.4
    // seconds count 1, 2 and 3, and one at 1.0 counts 1 again. The initial minus infinity makes
    // the very first press a 1.
    const bool isRepeat = lastPressed == receiver && Time::RealTime() - lastPressTime < repeatedClickSeconds;
    lastPressed = receiver;
    lastPressTime = Time::RealTime();
    return clickCount = isRepeat ? clickCount + 1 : 1;
}

}  // namespace Corvane::InputSystem
