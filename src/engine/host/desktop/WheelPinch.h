#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// Turns the mouse wheel into two fingers that pinch around the pointer. They lie so close together that both touch
// what the pointer is on, and they are cancelled instead of lifted, so that they never tap it.
class WheelPinch {
public:
    // Positive notches spread the fingers, which zooms in.
    void Turn(float notches, Vec2 pointer);
    // Once a frame.
    void Advance(float seconds);
    void End();

private:
    template <class Report> void ReportFingers(Report report) const;

    bool pinching = false;
    bool justBegun = false;
    Vec2 center;
    float wantedNotches = 0;
    float shownNotches = 0;
};

}  // namespace Engine
