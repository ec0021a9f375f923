#pragma once

#include "messages/Forward.h"

namespace Corvane {

// What the back key does. Each screen says so as it comes up.
class BackButtonManager {
public:
    enum class State { MENU, PAUSE, GAME, START, END, LANGUAGE };

    static State state;

    // Once a frame: quits from the menu, pauses a level in play, and leaves everything else for the menu.
    static void Update();
};

}  // namespace Corvane
