/*
 * Builds the water of a land as flat coloured triangles: tinted sheets along the shore, rivers
 * with their falls, and the wide sea that fades into the distance. AddWater lays the shallows and
 * then the rivers, while AddOpenSea is called separately. Shore and river shapes come from cutting
 * Relief's signed outlines with Contour, which passes triangles and edges back to the lambdas
 * here. Those triangles are then moved to the height of the river or the sea.
 */
#include "content/land/Contour.h"
#include "content/land/LandModel.h"
#include "content/models/Noise.h"

#include <cmath>

namespace Corvane::Content {
namespace {

Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

// Streaks that grow whiter on their way down, and the foam at their foot.
void AddFall(ModelBuilder& water, const Relief& relief, const Brink& left, const Brink& right) {
    constexpr int streaks = 3;
    // Slightly above the sea, so that the foam lies over the sheets of the shallows.
    const float foot = relief.palette.seaLevel + 0.02f;
    for (int streak = 0; streak < streaks; ++streak) {
        const auto at = [&](int side, float out, float height) {
            // Side 1 of one streak is side 0 of the next, (0 + 1) / 3 = (1 + 0) / 3, so the
            // streaks join without gaps.
            const float along = float(streak + side) / streaks;
            return AtHeight(Lerp(left.point + left.outward * out, right.point + right.outward * out, along), height);
        };
        // Features of only 0.05 cells make neighbouring streaks differ, yet a streak keeps its
        // shade whenever the land is rebuilt.
        const float froth = relief.Wave(20, at(0, 0, 0), 0.05f);
        const Color top = Lerp(Paints::water, Color::White(), 0.1f + 0.5f * froth),
                    low = Lerp(top, Color::White(), 0.8f);
        water.Add(Facet{{at(0, 0.22f, foot), at(0, 0, riverLevel), at(1, 0, riverLevel)}, {low, top, top}});
        water.Add(Facet{{at(0, 0.22f, foot), at(1, 0, riverLevel), at(1, 0.22f, foot)}, {low, top, low}});
        constexpr Color foam = Paints::foam, gone = foam.WithAlpha(0);
        // The foam begins at 0.2, just behind the fall's foot at 0.22, so no sea shows between
        // them.
        water.Add(Facet{{at(0, 0.75f, foot), at(0, 0.2f, foot), at(1, 0.2f, foot)}, {gone, foam, foam}});
        water.Add(Facet{{at(0, 0.75f, foot), at(1, 0.2f, foot), at(1, 0.75f, foot)}, {gone, foam, gone}});
    }
}

// Rivers lie higher than the sea, and fall into it where they meet the coast.
void AddRivers(ModelBuilder& water, const Relief& relief) {
    const Palette& palette = relief.palette;
    const auto surface = [&](Vec3 a, Vec3 b, Vec3 c) {
        Facet facet{{AtHeight(a, riverLevel), AtHeight(b, riverLevel), AtHeight(c, riverLevel)}, {}};
        for (int corner = 0; corner < 3; ++corner) {
            // Turf is negative over water, so the ramp runs backwards: 0 at the bank, where the
            // colour is foamy, and 1 from 1.1 cells out, where it nears the sea's.
            const float depth = Ramp(0.1f, -1.1f, relief.Sample(relief.turf, facet.corners[corner]));
            facet.colors[corner] =
                Lerp(Lerp(palette.river, Paints::foam, 0.15f), Lerp(palette.river, palette.sea, 0.6f), depth);
        }
        water.Add(facet);
    };
    const auto fall = [&](const Brink& left, const Brink& right) {
        // The coast's outline also passes along dry land. Banks are negative only within a river,
        // so testing the middle of the edge keeps falls to the river mouths.
        if (relief.Sample(relief.banks, (left.point + right.point) / 2.f) < -0.03f) AddFall(water, relief, left, right);
    };
    Contour{.layer = relief.coast, .level = 0.06f, .hiddenBy = &relief.turf, .onTriangle = surface, .onEdge = fall}.Cut(
        relief);
}

// Ever shallower water and then surf, as sheets laid over each other that follow the shore less closely the further out
// they lie.
void AddShallows(ModelBuilder& water, const Relief& relief) {
    struct Band {
        float width, wander;
        int stride;
        Color color;
    };
    const Palette& palette = relief.palette;
    // The sheets share one height, so this order decides what covers what: widest and faintest
    // first, surf last. Their opacity adds up towards the shore, from 0.2 to 1 - 0.8 x 0.64 = 0.49
    // and then to 1 - 0.51 x 0.3 = 0.85.
    const Band bands[] = {{1.6f, 1.4f, 2, palette.shallows.WithAlpha(0.2f)},
                          {0.9f, 0.9f, 2, palette.shallows.WithAlpha(0.36f)},
                          {0.4f, 0.45f, 2, palette.shallows.WithAlpha(0.7f)},
                          {0.08f, 0.12f, 1, Lerp(palette.shallows, Paints::foam, 0.75f)}};
    const float cliffFoot = 0.1f - 0.06f * palette.seaLevel;
    Layer wellInland = relief.beach;
    // Sheets are hidden only from 0.25 cells inside the beach, so they reach under its rim and
    // leave no gap at the waterline.
    wellInland.Fill([&](int x, int y) { return relief.beach(x, y) - 0.25f; });
    const float level = palette.seaLevel;

    for (const Band& band : bands) {
        Layer layer = relief.coast;
        layer.Fill([&](int x, int y) {
            const float wander = band.wander * relief.Wave(21, relief.Flat(x, y), 0.6f + 1.6f * band.wander);
            // The larger of two signed distances is the union of their shapes, and adding to it
            // moves the outline outwards by that many cells. The wander varies the width: its
            // waves are 2.84 cells long for the widest sheet and 0.79 for the surf.
            return std::max(relief.beach(x, y), relief.coast(x, y) + cliffFoot) + band.width + wander;
        });

        const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
            water.Triangle(AtHeight(a, level), AtHeight(b, level), AtHeight(c, level), band.color);
        };
        Contour{.layer = layer, .hiddenBy = &wellInland, .stride = band.stride, .onTriangle = add}.Cut(relief);
    }
}

}  // namespace

// Behind the land the sea thins out into a haze, until only sky is left.
void AddOpenSea(ModelBuilder& water, const Relief& relief) {
    constexpr int hazeSteps = 8;
    constexpr float hazeDepth = 20, farOut = 200;
    constexpr Vec3 away{-0.7071f, 0, 0.7071f}, across{0.7071f, 0, 0.7071f};
    // Flat(0, 0) is a corner of the lattice, so the haze starts further away on larger lands: a
    // corner 30 cells out gives 6.
    const float hazeStart = glm::length(relief.Flat(0, 0)) * 0.2f;
    const Color sea = relief.palette.sea;
    const auto strip = [&](float near, float far) {
        const auto at = [&](float side, float depth) {
            return AtHeight(across * side + away * depth, relief.palette.seaLevel);
        };
        // The ramp is reversed, full at the haze's start and 0 at 20 cells beyond it.
        const auto color = [&](float depth) { return sea.WithAlpha(Ramp(hazeStart + hazeDepth, hazeStart, depth)); };
        water.Add(Facet{{at(-farOut, near), at(-farOut, far), at(farOut, far)}, {color(near), color(far), color(far)}});
        water.Add(
            Facet{{at(-farOut, near), at(farOut, far), at(farOut, near)}, {color(near), color(far), color(near)}});
    };
    // One strip is enough where the colour is constant; the haze takes eight of 2.5 cells, each
    // starting where the last one ended.
    strip(-farOut, hazeStart);
    for (int step = 0; step < hazeSteps; ++step)
        strip(hazeStart + hazeDepth * float(step) / hazeSteps, hazeStart + hazeDepth * float(step + 1) / hazeSteps);
}

void AddWater(LandModel& land, const Relief& relief) {
    // Shallows go first, so that the falls and their foam are laid over them.
    AddShallows(land.water, relief);
    AddRivers(land.water, relief);
}

}  // namespace Corvane::Content
