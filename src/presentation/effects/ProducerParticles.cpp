#include "presentation/effects/ProducerParticles.h"

#include "engine/render/ParticleSystem.h"
#include "entities/behaviours/ProducerBehaviour.h"
#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/LevelMessages.h"

namespace Corvane {

void ProducerParticles::OnStart() {
    _producerBehaviour = Object().Parent()->GetComponent<ProducerBehaviour>();
    const auto followIfOurs = [this](const auto& msg) {
        if (msg.entity == _producerBehaviour.Get()) FollowPlant();
    };
    Messenger::AddListener<NProductionChanged>(this, followIfOurs);
    Messenger::AddListener<NToggledCircuitEntity>(this, followIfOurs);
    Messenger::AddListener<NLevelLoaded>(this, [this](const NLevelLoaded&) { FollowPlant(); });
    Messenger::AddListener<NLevelBeforeUnloading>(
        this, [this](const NLevelBeforeUnloading&) { particles->emissionEnabled = false; });
}

// A plant fresh from the pool starts too late to hear its level load, and one placed in the editor comes after it.
void ProducerParticles::OnEnable() {
    StartRoutine(FollowOncePlaced());
}

Routine ProducerParticles::FollowOncePlaced() {
    co_await NextFrame();
    FollowPlant();
}

void ProducerParticles::FollowPlant() {
    _isOn = _producerBehaviour && _producerBehaviour->SharedData() && _producerBehaviour->Data().On();
    particles->emissionEnabled = _isOn;
}

}  // namespace Corvane
