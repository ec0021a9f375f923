#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"

namespace Corvane {

// Removes its object when a one-shot particle effect has run its time.
class ParticleKiller : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> particles;

private:
    void OnStart() override;
    Engine::Routine KillAfter(float seconds);
};

}  // namespace Corvane
