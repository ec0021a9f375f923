/*
 * Simulates particles and turns them into quads that face the viewer. OnAnimate passes frame time
 * to Advance, which emits, then moves, then removes the expired. Drawing goes through Submit in
 * the world, or through PaintOnScreen for effects on the screen; both end in AppendQuads, which
 * leaves the simulation untouched. A run's state is in playing, elapsed, owed and burstIsDue,
 * which Play resets together.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

constexpr float swaysPerSecond = 0.35f;

struct Shared {
    RandomStream seeds;
    TexturePtr softDot = ParticleSystem::DotTexture(0.45f);
};

// Rises from 0 to 1 over the first `length` of the lifetime. A length of 0 means no fade, and must
// not reach the division.
float Ramp(float share, float length) {
    return length > 0 ? SmoothStep(0, 1, share / length) : 1;
}

}  // namespace

TexturePtr ParticleSystem::DotTexture(float hardness) {
    constexpr int side = 64;
    Bitmap dot(side, side, PixelFormat::Alpha);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixel 0 maps to -1 and pixel 63 to 1, so a radius of 1 is the circle that touches
            // the picture's edges.
            const float radius = glm::length(Vec2(x, y) / (side - 1.0f) * 2.0f - 1.0f);
            dot.SetPixel(x, y, Color::White().WithAlpha(SmoothStep(1, 0, InverseLerp(hardness, 1, radius))));
        }
    }
    auto texture = std::make_shared<Texture>(std::move(dot));
    texture->mipmaps = true;
    return texture;
}

void ParticleSystem::OnCreate() {
    // Systems draw their seeds one after another from a common stream, so two with equal settings
    // still differ.
    numbers = RandomStream(PerRun<Shared>().seeds.Bits());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnAnimate() {
    Advance(Time::Delta());
}

void ParticleSystem::Play() {
    // Playing again during a run changes nothing; it neither restarts the clock nor repeats the
    // burst.
    if (std::exchange(playing, true)) return;
    elapsed = 0;
    owed = 0;
    burstIsDue = true;
}

void ParticleSystem::Stop() {
    playing = false;
}
void ParticleSystem::Clear() {
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Room for the full number at once, so that later births need not move the particles in
    // memory.
    particles.reserve(maxParticles);
    for (; count > 0 && ParticleCount() < maxParticles; --count) particles.push_back(MakeParticle());
}

void ParticleSystem::Advance(float seconds) {
    // Emission comes first, so newborn particles already age and move by this whole step.
    if (playing) RunEmission(seconds);
    // With a drag of 0.5, a step of 0.1 seconds keeps 0.95 of the speed. The floor of 0 stops a
    // long step from reversing the motion.
    const float speedKept = std::max(1 - drag * seconds, 0.0f);
    const Vec3 gained = gravity * seconds;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + gained;
        particle.position += particle.velocity * seconds;
    }
    // Survivors have an age below their lifetime, which keeps the share used for colours and sizes
    // under 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    // Cleared even while emission is off, so switching it on in the middle of a run does not
    // release a late burst.
    const bool bursts = std::exchange(burstIsDue, false);
    if (emissionEnabled) {
        if (bursts) Emit(burst);
        const float gained = emissionRate * float(particlesPerEmission) * seconds;
        // Fractions carry over between steps: 10 per second at 60 frames gains about 0.17 a frame,
        // so one is born roughly every sixth frame. The cap keeps a long stall from building up
        // more than maxParticles.
        if (gained > 0) owed = std::min(owed + gained, float(maxParticles));
        const int due = TruncateToInt(owed);
        // Subtracted whether or not Emit finds room, so a full system does not save up births for
        // later.
        owed -= float(due);
        Emit(due);
    }
    elapsed += seconds;
    if (elapsed < duration) return;
    elapsed = 0;
    // A looping run starts over with its burst due in the next Advance; otherwise emission ends
    // here. Time beyond the duration is dropped, so one call ends at most one run.
    playing = burstIsDue = loop;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    // DrawWithin reaches as far to both sides, hence the half: a box 4 wide gives -2 to 2.
    Particle particle{.position = DrawWithin(box / 2.0f), .velocity = velocity + DrawWithin(velocityJitter)};
    particle.velocity += Normalized(DrawWithin(Vec3{1})) * Draw(radialSpeed);
    particle.color = otherColor ? Lerp(color, *otherColor, numbers.Value()) : color;
    particle.lifetime = Draw(lifetime);
    particle.size = Draw(size);
    particle.spin = Draw(spin);
    particle.phase = numbers.Value();
    if (worldSpace) {
        // Converted once, at birth. AppendQuads then uses the identity matrix for these, so later
        // movement of the object does not reach them.
        particle.position = Object().Position() + Object().Rotation() * particle.position;
        particle.velocity = Object().Rotation() * particle.velocity;
    }
    return particle;
}

float ParticleSystem::Draw(Spread spread) {
    return numbers.Range(spread.low, spread.high);
}

Vec3 ParticleSystem::DrawWithin(Vec3 extents) {
    // Braces evaluate from left to right, so x, y and z take their numbers in a fixed order.
    return Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} * extents;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float share = particle.age / particle.lifetime;
    const Color tinted = colorOverLifetime ? particle.color * colorOverLifetime->Evaluate(share) : particle.color;
    // The two fades multiply, so they may overlap in a short life. With a fadeOut of 0.3 the
    // second begins at a share of 0.7.
    return tinted.WithAlpha(tinted.a * Ramp(share, fadeIn) * Ramp(1 - share, fadeOut));
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
    if (sway == 0) return particle.position;
    // The phase shifts the start by up to a full turn. The differing factors below keep the axes
    // out of step, so the path is no simple loop. This offset exists in drawing alone and does not
    // feed back into the motion.
    const float angle = (particle.phase + particle.age * swaysPerSecond) * 2 * pi;
    return particle.position + Vec3{std::sin(angle), 0.4f * std::sin(1.7f * angle), std::cos(0.8f * angle)} * sway;
}

void ParticleSystem::AppendQuads(TriangleList& list, Vec3 right, Vec3 up) const {
    const Mat4 toWorld = worldSpace ? Mat4{1} : Object().WorldMatrix();
    // Sizes follow the object's scale along its X axis.
    const float scale = glm::length(Vec3{toWorld[0]});
    list.SetTexture(material && material->mainTexture ? material->mainTexture : PerRun<Shared>().softDot);
    for (const Particle& particle : particles) {
        // The way that the top of its picture points, as the camera sees it.
        const float angle = particle.spin == 0 ? 0 : particle.phase * 2 * pi + particle.spin * degToRad * particle.age;
        // Angle 0 gives (0, 1), upright; a quarter turn gives (1, 0), to the right.
        Vec2 heading{std::sin(angle), std::cos(angle)};
        if (stretch > 1) {
            const Vec3 way{toWorld * Vec4{particle.velocity, 0}};
            const Vec2 seen = Normalized(Vec2{glm::dot(way, right), glm::dot(way, up)});
            // Motion straight towards or away from the camera has no direction on the screen, so
            // the heading from the spin stays.
            if (seen != Vec2{}) heading = seen;
        }
        const float growth = sizeOverLifetime ? sizeOverLifetime->Evaluate(particle.age / particle.lifetime) : 1;
        const float radius = particle.size * growth * scale / 2;
        const Vec3 along = (right * heading.x + up * heading.y) * radius * stretch;
        // The heading turned a quarter clockwise: for an upright particle this is `right`.
        const Vec3 across = (right * heading.y - up * heading.x) * radius;
        const Vec3 center{toWorld * Vec4{PositionOf(particle), 1}};
        const Color32 shade = ColorOf(particle);
        list.AddQuad({center - across - along, {0, 0}, shade}, {center - across + along, {0, 1}, shade},
                     {center + across + along, {1, 1}, shade}, {center + across - along, {1, 0}, shade});
    }
}

void ParticleSystem::Submit(DrawList& list) {
    if (onScreen || particles.empty()) return;
    quads.Clear();
    // The corners come out in world space already, which is why they are handed on with an
    // identity matrix.
    AppendQuads(quads, list.GetView().rotation * axisRight, list.GetView().rotation * axisUp);
    list.AddTriangles(*this, quads, Mat4{1}, material.get());
}

void ParticleSystem::SubmitOverlay(TriangleList& overlay) {
    // Inside a canvas the effect is left to PaintOnScreen, or it would be drawn twice.
    if (onScreen && !Object().GetComponentInParent<Canvas>()) PaintOnScreen(overlay);
}

void ParticleSystem::PaintOnScreen(TriangleList& list) const {
    if (onScreen && !particles.empty()) AppendQuads(list, axisRight, axisUp);
}

}  // namespace Engine
