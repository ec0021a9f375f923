/*
 * Polls the touches once a frame and turns them into finger, tap, drag and pinch events. A pinch
 * is looked for first, then a drag, then a tap, and shared flags let an earlier gesture shut out a
 * later one. Remember runs last, because the next frame is judged against the state it stores.
 * That state also supplies the position at lift-off, when TouchPosition has no finger left to
 * report.
 */
#include "ui/input/TouchGestureDetector.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "ui/input/CameraPaningBlocker.h"
#include "ui/input/TouchWrapper.h"

namespace Corvane::InputSystem {
namespace {

using namespace TouchWrapper;

constexpr float holdSecondsThatStartADrag = 0.5f;
constexpr float correctionBlendRate = 10;

float Now() {
    return float(Time::RealTime());
}

// Each axis is divided by its own screen size: on a screen of 1000 by 2000, 50 pixels across and
// 100 pixels up both give 0.05.
float RelativeDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2{a - b} / Screen::Size());
}

}  // namespace

void TouchGestureDetector::OnUpdate() {
    if (!IsFingerDown()) isInputOnLockedArea = CameraPaningBlocker::locked() = false;
    if (CameraPaningBlocker::locked()) return;

    bool pinchBecameDrag = false;
    if (!isInputOnLockedArea) FollowPinch();
    if (!isInputOnLockedArea && !isPinching) {
        pinchBecameDrag = StartDragIfDue();
        if (isDragging) FollowDrag();
        // The flags from the last frame keep the lift that ends a drag or a pinch from counting as
        // a tap.
        if (!isDragging && !wasPinchingLastFrame && !wasDraggingLastFrame && !isClickPrevented) FollowTap();
    }
    Remember(pinchBecameDrag);
}

void TouchGestureDetector::FollowPinch() {
    // With a third finger down neither branch runs, so a pinch stays open without updates until
    // the count changes.
    if (TouchCount() == 2) {
        const Vec3 first = TouchPosition(0), second = TouchPosition(1);
        const Vec3 center = (first + second) / 2.0f;
        if (isPinching) return OnPinchUpdate(center, RelativeDistance(first, second), pinchStartDistance);

        PinchStartPositions = {first, second};
        pinchStartDistance = RelativeDistance(first, second);
        OnPinchStart(center, pinchStartDistance);
        isClickPrevented = isPinching = true;
    } else if (isPinching && TouchCount() < 2) {
        dragStartOffset = {};
        OnPinchStop();
        isPinching = false;
    }
}

// True when the drag is that of the finger left over from a pinch.
bool TouchGestureDetector::StartDragIfDue() {
    if (!IsFingerDown()) return false;
    if (wasPinchingLastFrame) {
        StartDrag(TouchPosition());
        return true;
    }
    if (!wasFingerDownLastFrame || isDragging) return false;

    const float held = Now() - lastFingerDownTimeReal;
    const bool moved = RelativeDistance(TouchPosition(), dragStartPos) >= dragStartDistanceThresholdRelative;
    if (held > holdSecondsThatStartADrag || (moved && held >= dragDurationThreshold)) {
        // dragStartPos still holds the place of the first touch here. The offset has to be taken
        // before StartDrag overwrites it.
        dragStartOffset = lastFinger0DownPos - dragStartPos;
        StartDrag(lastFinger0DownPos);
    }
    return false;
}

void TouchGestureDetector::StartDrag(Vec3 from) {
    isDragging = true;
    dragStartPos = from;
    OnDragStart(from);
    isClickPrevented = true;
    timeSinceDragStart = 0;
    DragFinalMomentumVector.clear();
}

void TouchGestureDetector::FollowDrag() {
    if (IsFingerDown()) {
        timeSinceDragStart += Time::Delta();
        // The offset blends in over a tenth of a second, so that the view does not jump: at 0.05
        // seconds the factor is 0.5.
        const Vec3 correction = dragStartOffset * Clamp01(timeSinceDragStart * correctionBlendRate);
        return OnDragUpdate(dragStartPos, TouchPosition(), correction);
    }
    isDragging = false;
    Vec3 momentum;
    // Without samples the loop does not run, so there is no division by zero.
    for (const Vec3& step : DragFinalMomentumVector) momentum += step / float(DragFinalMomentumVector.size());
    OnDragStop(lastFinger0DownPos, momentum);
    DragFinalMomentumVector.clear();
}

void TouchGestureDetector::FollowTap() {
    if (!wasFingerDownLastFrame && IsFingerDown()) {
        lastFingerDownTimeReal = Now();
        dragStartPos = TouchPosition();
        isFingerDown = true;
        OnFingerDown(AverageTouchPosition());
    } else if (wasFingerDownLastFrame && !IsFingerDown() && Now() - lastFingerDownTimeReal < clickDurationThreshold) {
        // The interval restarts with each tap, so three quick taps report false, true, true.
        OnInputClick(lastFinger0DownPos, Now() - lastClickTimeReal < doubleclickDurationThreshold);
        lastClickTimeReal = Now();
    }
}

void TouchGestureDetector::Remember(bool pinchBecameDrag) {
    // Just after a pinch, lastFinger0DownPos may belong to the finger that left, and the step
    // would be a false jump.
    if (isDragging && IsFingerDown() && !pinchBecameDrag) {
        auto& samples = DragFinalMomentumVector;
        if (samples.size() == momentumSamplesCount) samples.erase(samples.begin());
        samples.push_back(TouchPosition() - lastFinger0DownPos);
    }
    wasFingerDownLastFrame = IsFingerDown();
    wasPinchingLastFrame = isPinching;
    wasDraggingLastFrame = isDragging;
    if (IsFingerDown()) {
        lastFinger0DownPos = TouchPosition();
    } else {
        isClickPrevented = false;
        // The exchange sends OnFingerUp once for an OnFingerDown, and not in every frame without a
        // finger.
        if (std::exchange(isFingerDown, false)) OnFingerUp();
    }
}

}  // namespace Corvane::InputSystem
