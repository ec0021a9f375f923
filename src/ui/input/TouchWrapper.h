#pragma once

#include "engine/math/Vector.h"
#include "messages/Forward.h"

// The fingers that are on the screen now, in the order they came down. Positions are pixels, with z = 0.
namespace Corvane::InputSystem::TouchWrapper {

int TouchCount();
inline bool IsFingerDown() {
    return TouchCount() > 0;
}
// Zero for a finger that is not down.
Vec3 TouchPosition(int index = 0);
Vec3 AverageTouchPosition();

}  // namespace Corvane::InputSystem::TouchWrapper
