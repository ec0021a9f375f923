#pragma once

#include "engine/scene/Owner.h"
#include "messages/Forward.h"

#include <string>

namespace Corvane {

// Starts the social network's client, and shares the game's store page through it.
class FacebookTovara : public Owner {
public:
    FacebookTovara();

    // Empty when this installation has no store page.
    static std::string StoreLink();
    static void ShareGame();
};

}  // namespace Corvane
