#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "messages/Forward.h"

#include <array>

namespace Corvane::InputSystem {

// Recognises taps, one-finger drags and two-finger pinches in the raw touches, anywhere on the screen but on a
// CameraPaningBlocker. Positions are pixels; distances are shares of the screen.
class TouchGestureDetector : public Component {
public:
    static constexpr float clickDurationThreshold = 0.35f;
    static constexpr float doubleclickDurationThreshold = 0.5f;
    static constexpr float dragDurationThreshold = 0.01f;
    static constexpr float dragStartDistanceThresholdRelative = 0.05f;
    static constexpr std::size_t momentumSamplesCount = 5;

    // Leaves the present touch alone, for a press on something that has a use of its own for it.
    void OnEventTriggerPointerDown() { isInputOnLockedArea = true; }

    Event<Vec3> OnFingerDown;
    Event<> OnFingerUp;
    Event<Vec3> OnDragStart;
    // The start, the finger, and the way it went before the drag was recognised, which blends in.
    Event<Vec3, Vec3, Vec3> OnDragUpdate;
    Event<Vec3, Vec3> OnDragStop;             // The finger, and its last speed in pixels a frame.
    Event<Vec3, float> OnPinchStart;          // The centre and the distance.
    Event<Vec3, float, float> OnPinchUpdate;  // The centre, the distance and the distance at the start.
    Event<> OnPinchStop;
    Event<Vec3, bool> OnInputClick;  // The finger, and whether this is the second tap of two.

private:
    void OnUpdate() override;

    void FollowPinch();
    bool StartDragIfDue();
    void StartDrag(Vec3 from);
    void FollowDrag();
    void FollowTap();
    void Remember(bool pinchBecameDrag);

    float lastFingerDownTimeReal = 0;
    float lastClickTimeReal = -infinity;
    bool wasFingerDownLastFrame = false;
    bool wasDraggingLastFrame = false;
    bool wasPinchingLastFrame = false;
    Vec3 lastFinger0DownPos;

    bool isDragging = false;
    Vec3 dragStartPos;
    Vec3 dragStartOffset;
    float timeSinceDragStart = 0;
    std::vector<Vec3> DragFinalMomentumVector;

    bool isPinching = false;
    float pinchStartDistance = 1;
    std::array<Vec3, 2> PinchStartPositions;

    bool isClickPrevented = false;
    bool isInputOnLockedArea = false;
    bool isFingerDown = false;
};

}  // namespace Corvane::InputSystem
