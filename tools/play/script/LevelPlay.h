#pragma once

#include "play/script/PlaySession.h"

// What a player does in a level. Like all gestures these are touches, and throw PlayFailure when they cannot be made.
namespace Corvane::Play {

// Taps the intro card's start button.
void StartLevel(PlaySession& game);
// Drags the open wheel to a value from 0 to 100. A switch is off at 0 and on at 100.
void TurnWheel(PlaySession& game, double value);
// Taps every cell from one to the other, first along x and then along y. That is how a line is built.
void TapLine(PlaySession& game, Point from, Point to);
// Taps bare ground, which clears the selection.
void Deselect(PlaySession& game);
// Taps away an event card or a text box, if one is waiting for that.
bool TapAwayCard(PlaySession& game);
// Runs until the next card or text box is up, taps it away, and lets it leave.
void WaitForCard(PlaySession& game, double seconds);
// Runs until the level is won, tapping event cards and text boxes away.
void WaitForWin(PlaySession& game, double seconds);

}  // namespace Corvane::Play
