/*
 * Keeps one overlay slot per circuit entity and redraws them all on the level's update. Placing or
 * connecting an entity fills its slot and then reshapes the bands of the towers next to it;
 * removing or disconnecting does the reverse. `next` carries the choice of slot from one call to
 * the next, so `TakeSlot`, `Release` and the unloading of a level must all keep it right. The
 * simulator's circuit and monitor have to be set before the first update or release.
 */
#include "presentation/power/NewPowerVizManager.h"

#include "engine/platform/Log.h"
#include "entities/behaviours/CableBehaviour.h"
#include "level/LevelManager.h"
#include "messages/ModuleRefs.h"
#include "simulation/Direction.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"

#include <fmt/core.h>

namespace Corvane::Managers {
namespace {

// Null both for a side without a link and for a neighbour that is not a tower.
CableBehaviour* LinkedTower(const ICircuitEntityBehaviour& entity, int dir) {
    ICircuitEntityBehaviour* neighbour = entity.GetConnection(dir);
    return neighbour ? neighbour->As<CableBehaviour>() : nullptr;
}

ICircuitEntityBehaviour* AsCircuitEntity(IGameEntityBehaviour* entity) {
    return entity ? entity->As<ICircuitEntityBehaviour>() : nullptr;
}

}  // namespace

NewPowerVizManager::NewPowerVizManager() {
    SceneObject& root = SceneObject::Create("PowerViz");
    vizes.reserve(MAX_ENTITIES);
    // The slots are made once and the vector never grows, so a pointer to a slot stays good and
    // its index can be had by subtraction.
    for (int i = 0; i < MAX_ENTITIES; ++i) vizes.emplace_back(fmt::format("PowerViz_{:03}", i), root);

    Messenger::AddListener(this, &NewPowerVizManager::OnSetupComplete);
    Messenger::AddListener(this, &NewPowerVizManager::OnEntityPlaced);
    Messenger::AddListener(this, &NewPowerVizManager::OnWillRemoveEntity);
    Messenger::AddListener(this, &NewPowerVizManager::OnEntityWillDisconnect);
    Messenger::AddListener(this, &NewPowerVizManager::OnLevelLoaded);
    Messenger::AddListener(this, &NewPowerVizManager::OnLevelUnloading);
    Messenger::AddListener(this, &NewPowerVizManager::OnConnectEntity);
}

void NewPowerVizManager::OnSetupComplete(const NSetupComplete& msg) {
    // Borrowed from the simulator, and used without a null check in `Update` and `Release`.
    circmon = &msg.modules->simulator->GetCircuitMonitor();
    circuit = &msg.modules->simulator->GetCircuit();
}

void NewPowerVizManager::OnEntityPlaced(const NPlacedEntity& msg) {
    Log::Info("On entity placed");
    if (auto* entity = AsCircuitEntity(msg.entity)) ActivateEntity(*entity);
}

void NewPowerVizManager::OnConnectEntity(const CConnectEntity& msg) {
    if (msg.entity) ActivateEntity(*msg.entity);
}

void NewPowerVizManager::OnWillRemoveEntity(const NWillRemoveEntity& msg) {
    if (const auto* entity = AsCircuitEntity(msg.entity)) Release(*entity);
}

void NewPowerVizManager::OnEntityWillDisconnect(const NEntityWillDisconnect& msg) {
    Log::Info("Will disconnect power viz");
    if (msg.entity) Release(*msg.entity);
}

void NewPowerVizManager::OnLevelLoaded(const NLevelLoaded& msg) {
    msg.levelManager->OnUpdate.Add(this, [this] { Update(); });
}

void NewPowerVizManager::OnLevelUnloading(const NLevelUnloading& msg) {
    msg.levelManager->OnUpdate.Remove(this);
    for (PowerViz& viz : vizes) viz.Reset();
    // Every slot is free now, so the lowest free one is the first.
    next = 0;
}

void NewPowerVizManager::Update() {
    // Free slots are visited too; they have no kind, so their update does nothing.
    for (PowerViz& viz : vizes) viz.Update(*circmon);
}

void NewPowerVizManager::ActivateEntity(ICircuitEntityBehaviour& entity) {
    // An entity that already has a slot keeps it and is set up afresh, so placing and then
    // connecting it does not use up two.
    PowerViz* viz = SlotOf(&entity);
    if (!viz) viz = &TakeSlot();
    viz->Activate(entity);
    AutoTile(entity);
}

PowerViz& NewPowerVizManager::TakeSlot() {
    // The slot is still empty on return and must be activated before the next call. If nothing
    // above it is free, `next` stays put: once slot 127 is taken with all others in use, the
    // following call hands out 127 again.
    PowerViz& taken = vizes[next];
    // Every slot below `next` is in use, so the first free one above it is the lowest.
    for (int i = next + 1; i < MAX_ENTITIES; ++i) {
        if (!vizes[i].Entity()) {
            next = i;
            break;
        }
    }
    return taken;
}

// Shapes the bands of the towers linked to the entity. One that was cut off has no slot, and gets one again.
void NewPowerVizManager::AutoTile(const ICircuitEntityBehaviour& entity) {
    for (int dir = 0; dir < Direction::count; ++dir) {
        CableBehaviour* tower = LinkedTower(entity, dir);
        if (!tower) continue;
        if (PowerViz* viz = SlotOf(tower)) {
            // The new link is already in place, so the tower's signature includes it.
            viz->SetSignature(PowerBand::GetNeighbourSignature(*tower));
        } else if (!vizes[next].Entity()) {
            // Checked first, because `TakeSlot` would otherwise take the slot from another entity
            // just to bring this tower back.
            TakeSlot().Activate(*tower);
        }
    }
}

void NewPowerVizManager::Release(const ICircuitEntityBehaviour& entity) {
    if (PowerViz* viz = SlotOf(&entity)) {
        // A slot that frees up while all were in use is handed out next, so that no entity loses its shapes while a
        // slot stands empty.
        const int freed = static_cast<int>(viz - vizes.data());
        // With `next` at a free slot 5, freeing 2 moves it to 2, while freeing 7 leaves it at 5.
        // If slot 5 is in use there is no free slot, and even 7 is taken.
        if (freed < next || vizes[next].Entity()) next = freed;
        viz->Reset();
    }

    for (int dir = 0; dir < Direction::count; ++dir) {
        const CableBehaviour* tower = LinkedTower(entity, dir);
        PowerViz* viz = tower ? SlotOf(tower) : nullptr;
        if (!viz) continue;
        // The link is still there, so its bit is masked out by hand. For a tower to the right of
        // the entity, with links right and left, 10 loses the left bit 8 and leaves 2.
        viz->SetSignature(PowerBand::GetNeighbourSignature(*tower) & ~(1 << Direction::Opposite(dir)));
        // No power runs into a dead end.
        const int elementsLeft = circuit->CountElementsAt(tower->Data().VirtualCoord()) - 1;
        if (elementsLeft <= 1) viz->HidePowerLine();
    }
}

PowerViz* NewPowerVizManager::SlotOf(const ICircuitEntityBehaviour* entity) {
    // A linear search by identity.
    const auto found = std::ranges::find(vizes, entity, &PowerViz::Entity);
    return found == vizes.end() ? nullptr : &*found;
}

}  // namespace Corvane::Managers
