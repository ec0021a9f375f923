#pragma once

#include "messages/Forward.h"

#include <memory>

namespace Corvane::Hacks {

// Keeps the name and the description of one level in the player's language.
struct LocalizationHacks {
    // From now on it is this level, in place of the one before.
    static void SetLevel(std::shared_ptr<Level> level);
};

}  // namespace Corvane::Hacks
