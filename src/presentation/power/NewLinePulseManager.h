#pragma once

#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"
#include "presentation/power/Pulse.h"

#include <vector>

namespace Corvane::Managers {

// Gives a pulse to every link whose resistor a tower holds, for as long as pulses are left, and moves them all. They
// go by frame time, so the power keeps flowing on the screen while the game is paused.
class NewLinePulseManager : public Listener {
public:
    static constexpr int MAX_PULSES = 128;

    NewLinePulseManager();

private:
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnEntityConnected(const NEntityConnected& msg);
    void OnEntityWillDisconnect(const NEntityWillDisconnect& msg);
    void OnWillRemoveEntity(const NWillRemoveEntity& msg);
    void Update();

    void RemovePulses(const ICircuitEntityBehaviour& entity);
    // For no link, the first free pulse.
    Pulse* PulseOn(std::optional<Point> link);

    std::vector<Pulse> pulses;
};

}  // namespace Corvane::Managers
