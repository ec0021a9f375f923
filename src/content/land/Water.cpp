#include "content/land/Contour.h"
#include "content/land/LandModel.h"
#include "content/models/Noise.h"

#include <cmath>

namespace Corvane::Content {
namespace {

constexpr float riverLevel = -0.14f;

Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

// Rivers lie higher than the sea, and fall into it where they meet the coast.
void AddRivers(ModelBuilder& water, const Relief& relief) {
    const Palette& palette = relief.palette;
    const auto surface = [&](Vec3 a, Vec3 b, Vec3 c) {
        Facet facet{{AtHeight(a, riverLevel), AtHeight(b, riverLevel), AtHeight(c, riverLevel)}, {}};
        for (int corner = 0; corner < 3; ++corner) {
            const float depth = Ramp(0.1f, -1.1f, relief.Sample(relief.turf, facet.corners[corner]));
            facet.colors[corner] =
                Lerp(Lerp(palette.river, Paints::foam, 0.15f), Lerp(palette.river, palette.sea, 0.6f), depth);
        }
        water.Add(facet);
    };
    const auto fall = [&](const Brink& left, const Brink& right) {
        const Vec3 middle = (left.point + right.point) / 2.f;
        if (relief.Sample(relief.turf, middle) > -0.03f) return;
        const auto at = [](const Brink& brink, float out, float height) {
            return AtHeight(brink.point + brink.outward * out, height);
        };
        const Color streak = Lerp(palette.river, Paints::foam, 0.35f + 0.6f * relief.Wave(20, middle, 0.11f));
        const float foot = palette.seaLevel + 0.03f;
        water.Quad(at(left, 0.16f, foot), at(left, 0, riverLevel), at(right, 0, riverLevel), at(right, 0.16f, foot),
                   streak);
        water.Quad(at(left, 0.45f, foot), at(left, 0.16f, foot), at(right, 0.16f, foot), at(right, 0.45f, foot),
                   Paints::foam);
    };
    Contour{.layer = relief.coast, .level = 0.06f, .hiddenBy = &relief.turf, .onTriangle = surface, .onEdge = fall}.Cut(
        relief);
}

// Surf and ever deeper water, as flat bands that follow the shore less closely the further out they lie.
void AddShallows(ModelBuilder& water, const Relief& relief) {
    struct Band {
        float width, wander;
        Color color;
    };
    const Palette& palette = relief.palette;
    const Band bands[] = {{0.13f, 0.14f, Lerp(palette.shallows, Paints::foam, 0.72f)},
                          {0.4f, 0.6f, palette.shallows},
                          {0.9f, 1.f, Lerp(palette.shallows, palette.sea, 0.5f)},
                          {1.6f, 1.4f, Lerp(palette.shallows, palette.sea, 0.8f)}};
    const float cliffFoot = 0.1f - 0.06f * palette.seaLevel;
    Layer above = relief.coast;
    const float level = palette.seaLevel;
    std::vector<ModelBuilder> sheets;
    for (const Band& band : bands) {
        Layer layer = above;
        layer.Fill([&](int x, int y) {
            const float wander = band.wander * relief.Wave(21, relief.Flat(x, y), 0.6f + 1.6f * band.wander);
            return std::max(relief.beach(x, y), relief.coast(x, y) + cliffFoot) + band.width + wander;
        });
        ModelBuilder& sheet = sheets.emplace_back();
        const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
            sheet.Triangle(AtHeight(a, level), AtHeight(b, level), AtHeight(c, level), band.color);
        };
        Contour{.layer = layer, .hiddenBy = &above, .onTriangle = add}.Cut(relief);
        above = std::move(layer);
    }
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) water.Add(*sheet);
}

// Rings of large facets; the outer ones thin out until only sky is left.
void AddOpenSea(LandModel& land, const Relief& relief) {
    constexpr int spokes = 40, solidRings = 7, fadingRings = 7;
    const Palette& palette = relief.palette;
    const Vec3 corner = relief.Flat(0, 0) * 1.15f;
    const auto point = [&](int ring, int spoke) {
        Dice dice(relief.seed, ring, spoke % spokes);
        const float turn = (static_cast<float>(spoke % spokes) + dice.Spread(0.3f)) / spokes;
        const Vec3 unit = OnCircle(turn, ring == 0 ? 0 : (static_cast<float>(ring) + dice.Spread(0.3f)) / solidRings);
        return Vec3{unit.x * -corner.x, palette.seaLevel, unit.z * -corner.z};
    };
    const auto add = [&](std::array<std::array<int, 2>, 3> places) {
        Facet facet{};
        const float glint =
            0.985f + 0.03f * Dice(relief.seed, places[1][0] + places[2][0], places[1][1] + places[2][1]).Next();
        for (std::size_t i = 0; i < 3; ++i) {
            const auto [ring, spoke] = places[i];
            facet.corners[i] = point(ring, spoke);
            facet.colors[i] = palette.sea.Shaded(glint);
            facet.colors[i].a = Ramp(solidRings + fadingRings, solidRings, static_cast<float>(ring));
        }
        land.water.Add(facet);
    };
    for (int ring = 0; ring < solidRings + fadingRings; ++ring) {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            add({{{ring, spoke}, {ring + 1, spoke + 1}, {ring + 1, spoke}}});
            if (ring > 0) add({{{ring, spoke}, {ring, spoke + 1}, {ring + 1, spoke + 1}}});
        }
    }
}

}  // namespace

void AddWater(LandModel& land, const Relief& relief) {
    AddOpenSea(land, relief);
    AddShallows(land.water, relief);
    AddRivers(land.water, relief);
}

}  // namespace Corvane::Content
