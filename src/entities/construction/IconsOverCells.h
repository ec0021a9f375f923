#pragma once

#include "framework/Point.h"
#include "messages/Forward.h"

namespace Corvane::Managers {

// Whether the icon that floats over an entity, a pin or a plant's reading, hides part of a cell as the main camera sees
// it. Without a camera nothing is hidden.
bool IconFloatsOver(const IGameEntityBehaviour& entity, Point cell, const Grid& grid);

}  // namespace Corvane::Managers
