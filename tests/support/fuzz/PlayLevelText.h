#pragma once

#include "play/script/PlaySession.h"

namespace Corvane::Testing {

// Loads any bytes as a downloaded level and, if the game takes them, plays a little, fires every event and leaves.
// Throws when something goes wrong that a level must not be able to cause.
void PlayLevelText(Play::PlaySession& game, std::string_view text);

}  // namespace Corvane::Testing
