#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Event.h"
#include "messages/Forward.h"

namespace Corvane::Content {

// Runs the map's small motions, such as rotors and clouds, and only while the map is seen.
class MapLife : public Component {
public:
    float CameraX() const { return camera->Object().LocalPosition().x; }

    Ref<Camera> camera;
    Ref<SceneObject> scenery;  // Put away while the camera is off.
    Event<> onFrame;

private:
    void OnLayout() override {
        if (scenery->ActiveSelf() != camera->Enabled()) scenery->SetActive(camera->Enabled());
        if (camera->Enabled()) onFrame();
    }
};

}  // namespace Corvane::Content
