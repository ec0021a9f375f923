#include "content/models/Funnel.h"

#include "content/models/Nature.h"

namespace Corvane::Content {

ModelBuilder FunnelRing(int index) {
    constexpr float funnelHeight = 2.3f, ringHeight = funnelHeight / funnelRingCount;
    const auto radiusAt = [](float share) { return 0.08f + 0.25f * share + 0.55f * share * share; };
    const float share = static_cast<float>(index) / funnelRingCount;
    const float low = radiusAt(share), high = radiusAt(share + 1.f / funnelRingCount);
    const Color cloud = Lerp(Color::Hex(0x8B8FA0), Color::Hex(0xD9DEE8), share + (index % 2 == 0 ? 0.1f : -0.1f));
    const Vec3 foot{0.03f + 0.09f * share, share * funnelHeight, 0};

    ModelBuilder ring;
    ring.Lathe(foot, 7,
               {{low * 0.7f, 0, cloud},
                {high, ringHeight * 0.5f, cloud},
                {high * 0.85f, ringHeight, cloud.Shaded(1.08f)},
                {0, ringHeight * 0.2f, cloud.Shaded(0.62f)}});
    Dice dice(static_cast<std::uint32_t>(index));
    const Color debris = index % 2 == 0 ? Paints::timber : Paints::pine;
    AddLump(ring, dice, foot + OnCircle(dice.Next(), high + 0.2f, ringHeight / 2), 0.045f, 0.03f, debris, debris);
    return ring;
}

}  // namespace Corvane::Content
