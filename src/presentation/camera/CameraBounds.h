#pragma once

#include "engine/scene/Component.h"
#include "messages/LevelMessages.h"

namespace Corvane {

// The root of the camera rig. It moves to where each level wants the camera, and says how far the player may pan.
class CameraBounds : public Component {
public:
    // Where the camera looks when the level opens.
    static Vec3 OpeningPoint(const Level& level);

    float radius = 1;
    Ref<TouchCamera> touchCamera;

private:
    void OnStart() override;
    void OnLevelLoaded(const NLevelLoaded& msg);
};

}  // namespace Corvane
