#pragma once

#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"

namespace Corvane::Managers {

// Watches the load on the towers, and trips one that has been overloaded for too long.
class CableUpdater : public Listener {
public:
    CableUpdater();

    void Update(CableBehaviour& cable);

    // Switches a tower back on, as happens when it is connected again after a trip. It keeps its tags.
    static void ToggleOn(ICircuitEntityBehaviour& entity);

private:
    void OnConnected(const NEntityConnected& msg);
    void Trip(CableBehaviour& cable);

    float lastBreakDownTime = 0;
};

}  // namespace Corvane::Managers
