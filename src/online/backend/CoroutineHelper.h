#pragma once

#include "engine/scene/Component.h"

namespace Plexa::Serve {

// Runs the backend client's routines, so that they outlive panels and scenes.
class CoroutineHelper : public Engine::Component {
public:
    // Made on first use.
    static CoroutineHelper& Instance();
};

}  // namespace Plexa::Serve
