/*
 * Shows particle effects at overloaded and broken entities from a fixed set of slots filled once
 * in the constructor. Messages start an effect through ActivateParticle, which ties a slot to the
 * entity's cell, and stop it through DeactivateParticle. While a level is loaded, its update event
 * switches off effects that have run out.
 */
#include "entities/CableBreakdownManager.h"

#include "engine/render/ParticleSystem.h"
#include "entities/behaviours/CableBehaviour.h"
#include "framework/ResourceManager.h"
#include "level/LevelManager.h"

#include <fmt/format.h>

namespace Corvane {

namespace {

constexpr int sparksPerTrip = 30;

}  // namespace

CableBreakdownManager::CableBreakdownManager() {
    SceneObject& holder = SceneObject::Create("OverloadParticles");
    const Template sparks = ResourceManager::LoadTemplate("MastOverloadParticle");
    for (std::size_t n = 0; n < slots.size(); ++n) {
        // Switched off in the prepare step, before any callback of the new components, so that no
        // effect shows on creation.
        SceneObject& object =
            SceneObject::Instantiate(sparks, &holder, [](SceneObject& made) { made.SetActive(false); });
        object.name = fmt::format("OverloadParticle_{:03}", n);
        slots[n].effect = &object.GetOrAddComponent<ParticleSystem>();
    }
    Messenger::AddListener(this, &CableBreakdownManager::OnEntityOverloaded);
    Messenger::AddListener(this, &CableBreakdownManager::OnEntityBreakdown);
    Messenger::AddListener(this, &CableBreakdownManager::OnEntityConnected);
    Messenger::AddListener(this, &CableBreakdownManager::OnLevelLoaded);
    Messenger::AddListener(this, &CableBreakdownManager::OnLevelUnloading);
}

void CableBreakdownManager::Update() {
    for (const Slot& slot : slots) {
        SceneObject& object = slot.effect->Object();
        // The slot keeps its cell here; only the object is switched off.
        if (object.ActiveSelf() && !slot.effect->IsAlive()) object.SetActive(false);
    }
}

Vec3 CableBreakdownManager::GetPosition(const ICircuitEntityBehaviour& ent) {
    const auto* tower = ent.As<CableBehaviour>();
    // With three wire points per side the middle one is taken, index 1, otherwise index 0.
    // Entities that are not cables, or have no such point, use their own position.
    const SceneObject* wire = tower ? tower->GetWirePoint(0, tower->GetWirePointsPerSide() == 3 ? 1 : 0) : nullptr;
    return (wire ? *wire : ent.Object()).Position();
}

void CableBreakdownManager::OnEntityOverloaded(const NOverloadedEntity& msg) {
    ActivateParticle(*msg.entity).Emit(sparksPerTrip);
}

void CableBreakdownManager::OnEntityBreakdown(const NBreakDownEntity& msg) {
    ActivateParticle(*msg.entity).Play();
}

void CableBreakdownManager::OnEntityConnected(const NEntityConnected& msg) {
    for (std::size_t n = 0; n < slots.size(); ++n) {
        // A slot without a cell equals no coordinate, so unused ones are passed over.
        if (slots[n].cell == msg.entity->Data().Coord()) DeactivateParticle(n);
    }
}

void CableBreakdownManager::OnLevelLoaded(const NLevelLoaded& msg) {
    msg.levelManager->OnUpdate.Add(this, [this] { Update(); });
}

void CableBreakdownManager::OnLevelUnloading(const NLevelUnloading& msg) {
    // The listener was added with `this` as its key, and the same key removes it.
    msg.levelManager->OnUpdate.Remove(this);
    for (std::size_t n = 0; n < slots.size(); ++n) DeactivateParticle(n);
}

ParticleSystem& CableBreakdownManager::ActivateParticle(const ICircuitEntityBehaviour& ent) {
    const Point cell = ent.Data().Coord();
    for (Slot& earlier : slots) {
        // At most one slot stays tied to a cell. The earlier effect is not stopped, it merely no
        // longer answers to OnEntityConnected.
        if (earlier.cell == cell) earlier.cell.reset();
    }
    Slot& slot = TakeSlot();
    slot.cell = cell;
    slot.takenAt = ++effectsStarted;
    // Placed before it is switched on, so that the effect does not begin at the slot's previous
    // position.
    slot.effect->Object().SetPosition(GetPosition(ent));
    slot.effect->Object().SetActive(true);
    return *slot.effect;
}

CableBreakdownManager::Slot& CableBreakdownManager::TakeSlot() {
    // Once the slots have been handed out in order, the one with the lowest `takenAt` is reused,
    // even if its effect is still playing.
    return next < slots.size() ? slots[next++] : *std::ranges::min_element(slots, {}, &Slot::takenAt);
}

void CableBreakdownManager::DeactivateParticle(std::size_t n) {
    slots[n].effect->Stop();
    slots[n].effect->Object().SetActive(false);
    slots[n].cell.reset();
    next = std::min(next, n);
}

}  // namespace Corvane
