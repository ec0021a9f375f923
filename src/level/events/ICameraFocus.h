#pragma once

#include "engine/math/Vector.h"

namespace Corvane::Events {

// All that the rules know of the game camera.
class ICameraFocus {
public:
    virtual ~ICameraFocus() = default;

    // The point of the world that it looks at.
    virtual Engine::Vec3 FocusPosition() const = 0;
};

}  // namespace Corvane::Events
