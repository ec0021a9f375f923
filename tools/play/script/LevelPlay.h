#pragma once

#include "play/script/PlaySession.h"

// What a player does in a level. Like all gestures these are touches, and throw PlayFailure when they cannot be made.
namespace Corvane::Play {

// Taps the intro card's start button.
void StartLevel(PlaySession& game);
// Drags the open wheel to a value from 0 to 100. A switch is off at 0 and on at 100.
void TurnWheel(PlaySession& game, double value);
// Runs until the level is won, tapping event cards and text boxes away.
void WaitForWin(PlaySession& game, double seconds);

}  // namespace Corvane::Play
