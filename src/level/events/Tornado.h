#pragma once

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane::Events {

// Spins a tornado's funnel, also while the game is paused.
class Tornado : public Component {
public:
    Vec3 axis = axisForward;  // In the world.
    float speed = 1000;       // Degrees a second.

    void OnUpdate() override {
        Object().SetRotation(glm::normalize(AngleAxis(speed * Time::Delta(), axis) * Object().Rotation()));
    }
};

}  // namespace Corvane::Events
