/*
 * Attaches motion to a power plant's model: a rotor that turns, or water with spray. The particle
 * systems start with emission off and are handed to a ProducerParticles component on the same
 * object, and the rotor is handed to a WindmillAnimator on the plant.
 */
#include "content/effects/PlantMotion.h"

#include "engine/render/ParticleSystem.h"
#include "entities/behaviours/ProducerBehaviour.h"
#include "presentation/effects/ProducerParticles.h"
#include "presentation/effects/WindmillAnimator.h"

namespace Corvane::Content {
namespace {

ParticleSystem& AddPlantEffect(SceneObject& plant, std::string name, Vec3 position) {
    SceneObject& object = plant.AddChild(std::move(name), position);
    auto& effect = object.AddComponent<ParticleSystem>();
    effect.emissionEnabled = false;
    // Enough for both uses: water has about 60 * 0.55 = 33 particles alive, and spray at most 22 *
    // 1.1, about 24.
    effect.maxParticles = 40;
    object.AddComponent<ProducerParticles>().particles = effect;
    return effect;
}

}  // namespace

void TurnRotor(SceneObject& plant, SceneObject& rotor) {
    // The animator sits on the plant, and the part to be turned is passed separately, so the rest
    // of the model stays still.
    auto& animator = plant.AddComponent<Assets::Visuals::Scripts::WindmillAnimator>();
    animator.maxRotationSpeed = 280;
    animator.accelleration = 2.5f;
    animator.rotatables = {rotor};
}

void AddFallingWater(SceneObject& plant, Vec3 lip, Vec3 foot, float width) {
    constexpr float fallSeconds = 0.55f;
    auto& water = AddPlantEffect(plant, "Water", lip);
    water.emissionRate = 60;
    water.box = {width, 0, 0};
    water.lifetime = {fallSeconds};
    // It leaves the lip at half its mean speed.
    water.velocity = (foot - lip) / fallSeconds / 2.0f;
    // Makes the water arrive just as its life ends. For a fall of 1.1 the start speed is 1 and
    // covers 0.55, and the acceleration of about 3.6 adds the other 0.55. It points along the
    // slope, so the path is straight.
    water.gravity = (foot - lip) / (fallSeconds * fallSeconds);
    water.size = {0.03f, 0.05f};
    water.stretch = 3.5f;
    water.otherColor = Color::Hex(0xB5E3F2);
    water.fadeOut = 0.1f;

    auto& spray = AddPlantEffect(plant, "Spray", foot);
    spray.emissionRate = 22;
    spray.box = {width, 0, 0.05f};
    spray.velocity = {0, 0.16f, -0.12f};
    spray.velocityJitter = {0.1f, 0.06f, 0.06f};
    spray.lifetime = {0.6f, 1.1f};
    spray.size = {0.1f, 0.17f};
    spray.sizeOverLifetime = Curve::Linear(0, 0.6f, 1, 1.4f);
    spray.color = Color::White().WithAlpha(0.6f);
    spray.fadeOut = 0.7f;
}

}  // namespace Corvane::Content
