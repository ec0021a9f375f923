#pragma once

#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"
#include "presentation/power/PowerViz.h"

#include <vector>

namespace Corvane::Managers {

// The power overlay: flat shapes on the ground that show how the power flows. It hands its slots, which are all made
// at the start, to entities as they are placed or linked again, and takes them back as they are cut off or removed.
// It listens after the wiring, so it finds new links made and doomed ones still in place.
class NewPowerVizManager : public Listener {
public:
    static constexpr int MAX_ENTITIES = 128;

    NewPowerVizManager();

private:
    void OnSetupComplete(const NSetupComplete& msg);
    void OnEntityPlaced(const NPlacedEntity& msg);
    void OnWillRemoveEntity(const NWillRemoveEntity& msg);
    void OnEntityWillDisconnect(const NEntityWillDisconnect& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnConnectEntity(const CConnectEntity& msg);
    void Update();

    void ActivateEntity(ICircuitEntityBehaviour& entity);
    void AutoTile(const ICircuitEntityBehaviour& entity);
    void Release(const ICircuitEntityBehaviour& entity);
    // For no entity, the first free slot.
    PowerViz* SlotOf(const ICircuitEntityBehaviour* entity);

    std::vector<PowerViz> vizes;
    CircuitMonitor* circmon = nullptr;
    Circuit* circuit = nullptr;
};

}  // namespace Corvane::Managers
