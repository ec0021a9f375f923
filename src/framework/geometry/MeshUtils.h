#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector.h"
#include "engine/render/Forward.h"

namespace Corvane::Data {

enum class Orientation {
    Horizontal = 0,  // In X and Z, facing up.
    Vertical = 1,    // In X and Y, facing -Z.
};

}

namespace Corvane::Utils {

// The flat shapes that the overlay and the board's markers are made of.
class MeshUtils {
public:
    // A grid of quads, 1 to 254 each way. The anchor, 0 to 1 across the plane, is the point that lies on the origin;
    // its third part lifts the plane off the origin by that much.
    static Engine::MeshPtr CreatePlane(float width, float length, int widthSegments, int lengthSegments,
                                       Data::Orientation orientation, Engine::Vec3 anchor);

    // A disc that faces up.
    static Engine::MeshPtr CreateCircle(float diameter, int segments);

    // An L that faces up, with its bend on the origin and its arms towards +X and -Z.
    static Engine::MeshPtr CreateCorner(float width, float height, float thickness);

    // These two run in every frame and allocate nothing.
    static void ScaleCorner(Engine::Mesh& corner, float width, float height, float thickness);
    static void SetVertexColors(Engine::Mesh& mesh, Engine::Color32 color);
};

}  // namespace Corvane::Utils
