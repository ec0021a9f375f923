#pragma once

#include "engine/scene/Component.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

#include <vector>

namespace Corvane {

// Backs the game camera away from its anchor just far enough that a level opens with all of its entities in view and
// clear of the interface, on a screen of any shape. The player's zoom works from that distance.
class CameraFraming : public Component {
public:
    static constexpr float minDistance = 50;
    static constexpr float maxDistance = 150;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnLevelLoaded(const NLevelLoaded& msg);
    void Fit();

    ModuleRefs* modules = nullptr;
    std::vector<Vec3> landmarks;  // What must be seen, from the point that the level opens on.
    Vec2 fittedScreen;
};

}  // namespace Corvane
