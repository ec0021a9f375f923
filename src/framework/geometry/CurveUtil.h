#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Forward.h"

namespace Corvane {

class CurveUtil {
public:
    // A new wire at the world's origin, with four nodes in a row. The two points are not used: the caller moves the
    // nodes and then updates the spline, which is when the wire gets its mesh.
    static Engine::Spline& CreateSpline(Engine::Vec3 startPoint, Engine::Vec3 endPoint, int numSteps, float scale);
};

}  // namespace Corvane
