/*
 * Adds a fixed turn each frame to the heading its object starts with, and sets all three angles
 * anew each time.
 */
#pragma once

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"

namespace Corvane {

// Keeps its object turning about the vertical.
class Rotate : public Engine::Component {
public:
    static constexpr float degreesPerSecond = 100;

    Engine::Vec3 angle;

private:
    void OnStart() override { angle = Object().EulerAngles(); }

    void OnUpdate() override {
        // Wrapped so that the angle cannot grow without bound: 359 plus 2 becomes 1.
        angle.y = Engine::Repeat(angle.y + degreesPerSecond * Engine::Time::Delta(), 360);
        Object().SetEulerAngles(angle);
    }
};

}  // namespace Corvane
