/*
 * Builds a tornado's funnel one ring at a time, from a radius that widens with height. The same
 * curve gives both edges of a ring, so the top of one matches the nominal bottom of the next.
 * Streaks of cloud and a lump of debris go into the ring's own builder, so they move with it.
 */
#include "content/models/Funnel.h"

#include "content/models/Nature.h"

namespace Corvane::Content {
namespace {

constexpr float funnelHeight = 2.3f;
constexpr float ringHeight = funnelHeight / funnelRingCount;
constexpr auto stormCloud = Color::Hex(0x5A6278);
constexpr auto paleCloud = Color::Hex(0xDDE2EC);

// Widens slowly near the ground and fast higher up: 0.06 at share 0, about 0.26 at 0.5 and 0.68 at
// 1.
float RadiusAt(float share) {
    return 0.06f + 0.17f * share + 0.45f * share * share;
}

// A streak of cloud that winds part of the way around the funnel, thickest in its middle.
void AddWisp(ModelBuilder& ring, Vec3 foot, float radius, float startTurn, Color color) {
    constexpr int steps = 7;
    constexpr float sweep = 0.42f;
    const auto edge = [&](int step, float side) {
        const float along = float(step) / steps;
        // Zero at both ends of the streak, so it tapers to a point there.
        const float swell = side * std::sin(along * Engine::pi);
        return foot +
               OnCircle(startTurn + along * sweep, radius + 0.04f * swell, ringHeight * (along * 0.6f + 0.28f * swell));
    };
    for (int step = 0; step < steps; ++step)
        ring.Sheet(edge(step, -1), edge(step, 1), edge(step + 1, 1), edge(step + 1, -1), color);
}

}  // namespace

ModelBuilder FunnelRing(int index) {
    const float share = float(index) / funnelRingCount;
    const float low = RadiusAt(share), high = RadiusAt(share + 1.f / funnelRingCount);
    const Color cloud = Lerp(stormCloud, paleCloud, 0.12f + 0.25f * share + (index % 2 == 0 ? 0.08f : 0));
    const Vec3 foot{0.03f + 0.1f * share, share * funnelHeight, 0};

    ModelBuilder ring;
    // The base dips 0.05 into the ring below, so no gap shows. The last two steps go back down
    // inside the rim and close it with dark cloud.
    ring.Lathe(foot, 10,
               {{low * 0.9f, -0.05f, cloud},
                {high, ringHeight, cloud},
                {high * 0.8f, ringHeight + 0.04f, cloud.Shaded(1.2f)},
                {high * 0.5f, ringHeight * 0.6f, stormCloud},
                {0, ringHeight * 0.4f, stormCloud.Shaded(0.6f)}});
    for (const float turn : {0.f, 0.5f})
        AddWisp(ring, foot + Vec3{0, ringHeight * 0.6f, 0}, high + 0.07f + 0.14f * turn, turn, paleCloud);

    // Seeded by the index, so a given ring gets the same debris every time.
    Dice dice(static_cast<std::uint32_t>(index));
    const Color debris = index % 2 == 0 ? Paints::timber : Paints::pine;
    AddLump(ring, dice, foot + OnCircle(dice.Next(), high + 0.3f, ringHeight / 2), 0.045f, 0.03f, debris, debris);
    return ring;
}

}  // namespace Corvane::Content
