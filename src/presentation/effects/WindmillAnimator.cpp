/*
 * Eases a per-frame turn towards one derived from the plant's output, and applies it to each
 * listed part.
 */
#include "presentation/effects/WindmillAnimator.h"

#include "engine/platform/Time.h"
#include "entities/behaviours/ProducerBehaviour.h"

namespace Assets::Visuals::Scripts {

using namespace Corvane;

void WindmillAnimator::OnUpdate() {
    if (!producer) producer = GetComponent<ProducerBehaviour>();
    if (!producer || !producer->SharedData()) return;

    const ProducerDefinition& plant = producer->Data();
    // Already scaled by frame time: 90 degrees per second at a share of 0.5 and a 0.02 s frame
    // gives 0.9.
    const float target = plant.On() ? maxRotationSpeed * plant.ProductionPercentage() * Time::Delta() : 0;
    currentSpeed = MoveTowards(currentSpeed, target, accelleration * Time::Delta());
    if (currentSpeed == 0) return;
    for (const auto& part : rotatables) part->Rotate({0, 0, currentSpeed});
}

}  // namespace Assets::Visuals::Scripts
