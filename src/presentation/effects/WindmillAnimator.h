#pragma once

#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Assets::Visuals::Scripts {

// Turns a wind turbine's rotor at a speed that follows the plant's output, and lets it run up and down gently.
class WindmillAnimator : public Engine::Component {
public:
    float maxRotationSpeed = 0;  // Degrees per second at full output.
    float accelleration = 1;     // What `currentSpeed` can gain or lose in a second.
    std::vector<Engine::Ref<Engine::SceneObject>> rotatables;
    Engine::Ref<Corvane::ProducerBehaviour> producer;  // Unless set, the one on the same object.
    float currentSpeed = 0;                            // Degrees per frame.

private:
    void OnEnable() override { currentSpeed = 0; }
    void OnUpdate() override;
};

}  // namespace Assets::Visuals::Scripts
