/*
 * Registers two effects that are built wholly in code: a funnel of rings standing in dust, and a
 * shower of sparks. Funnel and dust are siblings under one root, and FunnelLife links them: it
 * grows the funnel at the start, then watches the dust and runs the funnel's end when that has
 * stopped. Stopping the dust's particle system is therefore what ends the tornado.
 */
#include "content/templates/MishapTemplates.h"

#include "content/models/Baking.h"
#include "content/models/Funnel.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ResourceManager.h"
#include "level/events/Tornado.h"
#include "presentation/effects/Rotate.h"

namespace Corvane::Content {

using namespace Engine;

namespace {

constexpr float ringSpeed = 620;
constexpr float ringTwist = 42;
constexpr float touchdownSeconds = 0.5f;
constexpr float dyingSeconds = 1.6f;

// Lets the funnel grow out of its dust, and draws it up into the sky once the dust has been stopped.
class FunnelLife : public Component {
public:
    explicit FunnelLife(ParticleSystem& dust) : dust(dust) {}

private:
    void OnStart() override { StartRoutine(Live()); }

    Routine Live() {
        Object().SetLocalScale({0.1f, 0.6f, 0.1f});
        TweenScale(Object(), Vec3{1}, touchdownSeconds).SetEase(Ease::OutBack);
        // The frame is awaited before the first look at the dust, so that dust which starts to
        // play in the same frame is not taken for dust that has stopped.
        do co_await NextFrame();
        while (dust.IsPlaying());
        // Both tweens run for the same 1.6 seconds: the funnel thins to nothing in width, keeps
        // half its height and rises by 2. Nothing here destroys the object.
        TweenScale(Object(), {0, 0.5f, 0}, dyingSeconds).SetEase(Ease::InQuad);
        TweenLocalPosition(Object(), {0, 2, 0}, dyingSeconds).SetEase(Ease::InQuad);
    }

    ParticleSystem& dust;
};

// The dust is swept round the funnel's foot, and travels with it.
ParticleSystem& AddDust(SceneObject& object) {
    object.AddComponent<Rotate>();
    auto& dust = object.AddComponent<ParticleSystem>();
    dust.emissionRate = 36;
    dust.box = {0.4f, 0, 0.4f};
    dust.velocity = {0, 0.4f, 0};
    dust.velocityJitter = {0.8f, 0.25f, 0.8f};
    dust.drag = 1.2f;
    dust.lifetime = {0.7f, 1.3f};
    dust.size = {0.3f, 0.6f};
    dust.color = Color::Hex(0xB7A98E, 0.55f);
    dust.otherColor = Color::Hex(0xD9DEE8, 0.55f);
    dust.fadeOut = 0.6f;
    return dust;
}

void BuildTornado(SceneObject& root) {
    SceneObject& funnel = root.AddChild("Funnel");
    // The dust is made first, as the argument, because FunnelLife binds a reference to it in its
    // constructor.
    funnel.AddComponent<FunnelLife>(AddDust(root.AddChild("Dust", {0, 0.2f, 0})));
    for (int index = 0; index < funnelRingCount; ++index) {
        SceneObject& ring = funnel.AddChild("Ring");
        auto& spin = ring.AddComponent<Tornado>();
        spin.axis = axisUp;
        spin.speed = ringSpeed;
        // Each ring starts 42 degrees further round than the one before: 0, 42, 84 and so on.
        ring.SetLocalEulerAngles({0, ringTwist * float(index), 0});
        // The index is captured by value, since the function may be called after the loop has
        // moved on.
        LazyMeshRenderer::Attach(ring, [index] { return Bake(FunnelRing(index)); });
    }
}

void BuildSparks(SceneObject& root) {
    auto& sparks = root.AddComponent<ParticleSystem>();
    sparks.playOnEnable = false;
    sparks.loop = false;
    sparks.duration = 3;
    sparks.burst = 24;
    sparks.emissionRate = 3.5f;
    sparks.particlesPerEmission = 10;
    sparks.velocity = {0, 1.7f, 0};
    sparks.radialSpeed = {0.7f, 2};
    sparks.gravity = {0, -5, 0};
    sparks.drag = 0.8f;
    sparks.lifetime = {0.45f, 0.95f};
    sparks.size = {0.05f, 0.09f};
    sparks.stretch = 3;
    sparks.color = Color::Hex(0xFFF6B8);
    sparks.otherColor = Color::Hex(0xFFA630);
    sparks.fadeIn = 0;
    sparks.material = Material::Transparent();
    // Writes through the material set just above, so the two lines cannot change places.
    sparks.material->mainTexture = ParticleSystem::DotTexture(0.6f);
}

}  // namespace

void RegisterMishapTemplates() {
    Managers::ResourceManager::RegisterTemplate("Tornado", BuildTornado);
    Managers::ResourceManager::RegisterTemplate("MastOverloadParticle", BuildSparks);
}

}  // namespace Corvane::Content
