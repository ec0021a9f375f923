#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// Below this a window has no room for the interface; the player cannot make it smaller either.
inline constexpr glm::ivec2 smallestWindow{320, 200};

// The size at which a window of the wanted size fits in the room that a display leaves it: the same when it fits,
// otherwise as large as fits with the same shape, so that nothing of the picture is out of reach. A room that is not
// known (zero) leaves the size alone.
glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 room);

}  // namespace Engine
