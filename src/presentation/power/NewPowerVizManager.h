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
    PowerViz* SlotOf(const ICircuitEntityBehaviour* entity);
    // The slot `next`, which is the lowest free one while any is free. With every slot shown it is the one taken last,
    // and the entity there gives it up.
    PowerViz& TakeSlot();

    std::vector<PowerViz> vizes;
    int next = 0;
    CircuitMonitor* circmon = nullptr;
    Circuit* circuit = nullptr;
};

}  // namespace Corvane::Managers
