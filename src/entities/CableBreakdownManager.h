#pragma once

#include "engine/math/Vector.h"
#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {
class ParticleSystem;
}

namespace Corvane {

// Shows sparks where an entity breaks down or a tower trips, until they die out or the entity is connected again.
class CableBreakdownManager : public Listener {
public:
    static constexpr int MAX_PARTICLES = 16;

    CableBreakdownManager();

    void Update();

    // Where the sparks come from: the entity's object, or a tower's middle wire.
    static Vec3 GetPosition(const ICircuitEntityBehaviour& ent);

private:
    struct Slot {
        ParticleSystem* effect = nullptr;
        std::optional<Point> cell;  // A connection made here ends the effect.
        std::uint64_t takenAt = 0;
    };

    void OnEntityOverloaded(const NOverloadedEntity& msg);
    void OnEntityBreakdown(const NBreakDownEntity& msg);
    void OnEntityConnected(const NEntityConnected& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);

    ParticleSystem& ActivateParticle(const ICircuitEntityBehaviour& ent);
    void DeactivateParticle(std::size_t n);
    Slot& TakeSlot();

    std::array<Slot, MAX_PARTICLES> slots;
    std::size_t next = 0;
    std::uint64_t effectsStarted = 0;
};

}  // namespace Corvane
