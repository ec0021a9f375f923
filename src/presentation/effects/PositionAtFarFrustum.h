#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"

namespace Corvane {

// Keeps a flat object just inside a camera's far or near clip plane, scaled so that a square of `planeSize` in its X
// and Z fills the picture. How the object is turned is left to the scene.
class PositionAtFarFrustum : public Engine::Component {
public:
    static constexpr float planeSize = 10;

    bool isNearPlane = false;
    Engine::Ref<Engine::Camera> cam;  // Unless set, the main camera.

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Fit();
    Engine::Vec3 Lens() const;

    Engine::Vec3 fittedLens;
};

}  // namespace Corvane
