#pragma once

#include "engine/scene/Component.h"

namespace Corvane {

// Tells the player, once a run, that the data folder is full or read-only, while there is still time to mend it.
class SaveWarning : public Engine::Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    bool hasFailed = false;
};

}  // namespace Corvane
