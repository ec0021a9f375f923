#pragma once

#include "messages/Forward.h"

// Facts that one room of the game publishes and others read. All are false at start.
namespace Corvane::GameFlags {

// The level editor is open: building is free, and nothing trips.
bool& InEditor();

// The touch now ending moved the camera, so objects on the board must not take it for a tap.
bool& IgnoreClick();

// The level came from the community screen, so the next entry into the menu goes on to that screen.
bool& ComunityDirect();

}  // namespace Corvane::GameFlags
