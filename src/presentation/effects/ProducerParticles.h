#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// Lets a particle effect flow while the power plant on the parent object is switched on.
class ProducerParticles : public Component {
public:
    Ref<ParticleSystem> particles;

private:
    void OnStart() override;
    void OnEnable() override;
    Routine FollowOncePlaced();
    void FollowPlant();

    Ref<ProducerBehaviour> _producerBehaviour;
    bool _isOn = false;
};

}  // namespace Corvane
