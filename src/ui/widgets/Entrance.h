#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// Lets its object spring to full size each time the canvas around it is switched on.
class Entrance : public Component {
public:
    explicit Entrance(float startScale = 0.9f, float delaySeconds = 0) : from(startScale), delay(delaySeconds) {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { wasShown = false; }

    float from;
    float delay;
    Canvas* canvas = nullptr;
    bool wasShown = false;
};

}  // namespace Corvane
