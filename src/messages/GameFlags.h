#pragma once

#include "messages/Forward.h"

// Two facts that the game's face publishes and its rules read. Both are false at start.
namespace Corvane::GameFlags {

// The level editor is open: building is free, and nothing trips.
bool& InEditor();

// The touch now ending moved the camera, so objects on the board must not take it for a tap.
bool& IgnoreClick();

}  // namespace Corvane::GameFlags
