#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/MeshRenderer.h"

namespace Corvane {

// Recolours the backdrop on its object as the map is scrolled from one end to the other.
class GradientLerp : public Engine::Component {
public:
    // `pos` runs from 0 to 1. The renderer's material, which others may share, stays as it is.
    void OnCameraMove(float pos) {
        colorTop = topGradient.Evaluate(pos);
        colorBottom = bottomGradient.Evaluate(pos);
        if (!renderer) renderer = GetComponent<Engine::MeshRenderer>();
        renderer->overrides.SetColor("_Color", colorTop);
        renderer->overrides.SetColor("_Color2", colorBottom);
    }

    Engine::Gradient topGradient;
    Engine::Gradient bottomGradient;
    Engine::Color colorTop;
    Engine::Color colorBottom;

private:
    Engine::Ref<Engine::MeshRenderer> renderer;
};

}  // namespace Corvane
