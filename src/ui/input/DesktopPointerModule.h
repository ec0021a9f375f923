#pragma once

#include "ui/input/PointerModuleBase.h"

namespace Corvane::InputSystem {

// The input module for the mouse and the keyboard: each of the three buttons presses, drags and clicks like a finger,
// the pointer enters and leaves objects also while a button is down, the wheel goes to the list under the pointer, and
// the arrow keys, Enter and the back key go to the selected object.
class DesktopPointerModule : public PointerModuleBase {
public:
    bool IsSupported() const override;
    bool ShouldActivate() const override;
    void Process() override;
    // The mouse no longer points for it, so it leaves what it was over.
    void Deactivate() override;

    // The named axes and buttons that move between the selected object and its neighbours, press it and back out.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    // A direction that is held moves once, again after `repeatDelay` seconds, and from then on this many times a
    // second.
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    // Lets the module work on a device without a mouse, for a keyboard or a pad.
    bool allowActivationOnMobileDevice = false;

private:
    // Whether the mouse has come to another place.
    bool FollowMouse();
    void SendButtons();
    void SendScroll();
    void SendNavigation();
    bool SendMove();

    PointerEventData hover;  // The mouse, whichever of its buttons are down.
    double previousActionTime = -infinity;
    Vec2 lastMoveVector;
    int consecutiveMoveCount = 0;
};

}  // namespace Corvane::InputSystem
