#pragma once

#include "engine/host/desktop/WheelPinch.h"

#include <array>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine {

// Makes a desktop look like a touch device to InputQueue: the mouse's buttons are pointers of their own and the left
// one a finger too, the wheel is a pinch except over the interface, Escape is the back key, and real touches pass
// through.
class DesktopInput {
public:
    void Handle(const SDL_Event& event);
    // Once a frame, after its events.
    void Advance(float seconds) { wheel.Advance(seconds); }

    // A mouse reports in the window's own units, which on a dense display are larger than pixels.
    Vec2 windowSize{1};
    Vec2 pixelSize{1};

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void TurnWheel(float notches);
    void CancelMouse();
    Vec2 ToPixels(Vec2 shareFromTopLeft) const;

    bool AnyButtonIsDown() const { return std::ranges::find(buttonIsDown, true) != buttonIsDown.end(); }

    Vec2 pointer;
    std::array<bool, 3> buttonIsDown{};  // Left, middle and right, as the system numbers them.
    WheelPinch wheel;
    std::vector<std::int64_t> fingers;  // The system's ids; a finger's place in here is its id in the game.
};

}  // namespace Engine
