/*
 * Waits for the particle system's set duration, then destroys the whole object; without a particle
 * system it only warns and the object stays.
 */
#include "presentation/effects/ParticleKiller.h"

#include "engine/render/ParticleSystem.h"
#include "framework/D.h"

namespace Corvane {

void ParticleKiller::OnStart() {
    if (particles)
        StartRoutine(KillAfter(particles->duration));
    else
        PlexaGames::D::Warn("No particle component on " + Object().name + ".");
}

Engine::Routine ParticleKiller::KillAfter(float seconds) {
    co_await Engine::Seconds(seconds);
    Object().Destroy();
}

}  // namespace Corvane
