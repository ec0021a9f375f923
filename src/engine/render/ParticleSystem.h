#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TriangleList.h"

#include <optional>
#include <vector>

namespace Engine {

// A value drawn anew for each particle.
struct Spread {
    float low = 0;
    float high = low;
};

// Many small pictures that are born, fly and fade. They face the camera and run on frame time.
class ParticleSystem : public Renderer {
public:
    void Play();  // Starts a run of `duration`, with its burst.
    void Stop();  // Ends the emission; the particles in the air live on.
    void Clear();
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // Emission
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    bool emissionEnabled = true;
    float emissionRate = 10;  // Emissions per second.
    int particlesPerEmission = 1;
    int burst = 0;
    int maxParticles = 1000;

    // Birth, in the object's own space
    Vec3 box{0, 0, 0};  // Particles start anywhere in a box of this size around the object.
    Vec3 velocity{0, 0, 0};
    Vec3 velocityJitter{0, 0, 0};  // Up to this much more or less along each axis.
    Spread radialSpeed;            // Added in a random direction.
    Spread lifetime{1};
    Spread size{0.1f};
    Spread spin;  // Degrees per second; a spinning particle starts at a random angle.
    Color color{1, 1, 1, 1};
    std::optional<Color> otherColor;  // When set, each particle gets a blend of the two.

    // Flight
    bool worldSpace = false;  // True leaves the particles behind when the object moves, and ignores its scale.
    Vec3 gravity{0, 0, 0};
    float drag = 0;  // The share of its speed that a particle loses per second.
    float sway = 0;  // How far it wanders about its path.

    // Look
    MaterialPtr material;  // Its texture, blend, draw order and depth test; unless set, soft blended dots.
    float stretch = 1;     // Above 1 a particle is that many times longer than wide, along its way.
    float fadeIn = 0.1f;   // Shares of the lifetime.
    float fadeOut = 0.3f;
    std::optional<Gradient> colorOverLifetime;
    std::optional<Curve> sizeOverLifetime;

    // Draws over the interface instead of in the world, for an effect on an object whose position is in screen pixels.
    // Inside a canvas it is drawn with that canvas, in its place among the graphics, so that what lies over the canvas
    // lies over the effect too.
    bool onScreen = false;

    // A white dot that is solid out to `hardness` of its radius and fades from there.
    static TexturePtr DotTexture(float hardness);

    void Advance(float seconds);

    void Submit(DrawList& list) override;
    void SubmitOverlay(TriangleList& overlay) override;
    // For the canvas that holds an effect on the screen.
    void PaintOnScreen(TriangleList& list) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float spin = 0;
        float phase = 0;  // 0 to 1: sets it apart from the others in swaying and spinning.
    };

    void AppendQuads(TriangleList& list, Vec3 right, Vec3 up) const;
    void RunEmission(float seconds);
    Particle MakeParticle();
    Color ColorOf(const Particle& particle) const;
    Vec3 PositionOf(const Particle& particle) const;
    float Draw(Spread spread);
    Vec3 DrawWithin(Vec3 extents);

    std::vector<Particle> particles;
    TriangleList quads;
    // Its own numbers, so that adding or tuning an effect never changes how a level plays out.
    RandomStream numbers;
    float elapsed = 0;
    float owed = 0;
    bool playing = false;
    bool burstIsDue = false;
};

}  // namespace Engine
