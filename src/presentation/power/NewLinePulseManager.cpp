/*
 * Assigns pulses from a fixed pool to links and takes them back when a link or an entity goes. A
 * link is known by its `LinkCoord`, and a pulse without one is free, so the pool needs no list of
 * its own. Movement hangs on the level's update event, from level load until unload.
 */
#include "presentation/power/NewLinePulseManager.h"

#include "engine/platform/Time.h"
#include "entities/behaviours/CableBehaviour.h"
#include "level/LevelManager.h"
#include "presentation/power/LinkCoord.h"

#include <fmt/core.h>

namespace Corvane::Managers {

NewLinePulseManager::NewLinePulseManager() {
    SceneObject& root = SceneObject::Create("Pulses");
    // The pool is filled here and never resized, so pointers from `PulseOn` stay valid.
    pulses.reserve(MAX_PULSES);
    for (int i = 0; i < MAX_PULSES; ++i) pulses.emplace_back(fmt::format("Pulse_{:03}", i), root);

    Messenger::AddListener(this, &NewLinePulseManager::OnLevelLoaded);
    Messenger::AddListener(this, &NewLinePulseManager::OnLevelUnloading);
    Messenger::AddListener(this, &NewLinePulseManager::OnEntityConnected);
    Messenger::AddListener(this, &NewLinePulseManager::OnEntityWillDisconnect);
    Messenger::AddListener(this, &NewLinePulseManager::OnWillRemoveEntity);
}

void NewLinePulseManager::OnLevelLoaded(const NLevelLoaded& msg) {
    msg.levelManager->OnUpdate.Add(this, [this] { Update(); });
}

void NewLinePulseManager::OnLevelUnloading(const NLevelUnloading& msg) {
    // Taken off before the pulses are freed, and added again by the next level load.
    msg.levelManager->OnUpdate.Remove(this);
    for (Pulse& pulse : pulses) pulse.Free();
}

void NewLinePulseManager::OnEntityConnected(const NEntityConnected& msg) {
    CableBehaviour* tower = msg.entity ? msg.entity->As<CableBehaviour>() : nullptr;
    if (!tower) return;
    for (int side = 0; side < Direction::count; ++side) {
        // Skips sides without a link, links whose resistor this tower does not hold, and links
        // that have a pulse already, as the message may come again for the same tower.
        if (!tower->GetConnection(side) || !tower->GetResistor(side) || PulseOn(LinkCoord(*tower, side))) continue;
        // With no pulse free the link simply goes without.
        if (Pulse* free = PulseOn(std::nullopt)) free->Spawn(*tower, side);
    }
}

void NewLinePulseManager::OnEntityWillDisconnect(const NEntityWillDisconnect& msg) {
    if (msg.entity) RemovePulses(*msg.entity);
}

void NewLinePulseManager::OnWillRemoveEntity(const NWillRemoveEntity& msg) {
    if (const auto* entity = msg.entity->As<ICircuitEntityBehaviour>()) RemovePulses(*entity);
}

void NewLinePulseManager::Update() {
    const float frameTime = Time::Delta();
    for (Pulse& pulse : pulses)
        if (pulse.Link()) pulse.Update(frameTime);
}

void NewLinePulseManager::RemovePulses(const ICircuitEntityBehaviour& entity) {
    // The coordinate needs no link to exist, and either end finds the same pulse: (3, 4) stepping
    // (1, 0) gives (7, 8), and so does (4, 4) stepping (-1, 0).
    for (int side = 0; side < Direction::count; ++side)
        if (Pulse* pulse = PulseOn(LinkCoord(entity, side))) pulse->Free();
}

Pulse* NewLinePulseManager::PulseOn(std::optional<Point> link) {
    const auto found = std::ranges::find(pulses, link, &Pulse::Link);
    return found == pulses.end() ? nullptr : &*found;
}

}  // namespace Corvane::Managers
