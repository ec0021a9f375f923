#pragma once

#include "engine/render/View.h"

#include <optional>

namespace Engine {

// The sun's view for the shadow map. A long lens sees little of the land, so the map covers just that much of it.
struct ShadowFit {
    Mat4 viewProjection;
    int resolution = 0;
    float texelSize = 0;  // In units of the world.

    // Takes the boxes around the visible things that show shadows and around all that cast them. Nothing when the
    // camera can see no shadow.
    static std::optional<ShadowFit> For(const View& view, Vec3 sunDirection, const Bounds& receivers,
                                        const Bounds& casters);
};

}  // namespace Engine
