/*
 * Turns the turf and beach layers of a relief into coloured triangles. AddGround cuts the turf
 * first, sending its triangles to AddTurfTriangle and its outline to AddCliff; then AddBeaches
 * cuts the sand, which lies flat just above the sea. Cliffs and beach rims both start from the
 * brinks that Contour reports, so neighbouring strips share their end points.
 */
#include "content/land/Contour.h"
#include "content/land/LandModel.h"
#include "content/models/Noise.h"

#include <cmath>

namespace Corvane::Content {
namespace {

constexpr float checkerContrast = 0.022f;
constexpr float beachRise = 0.09f;
constexpr float turfThickness = 0.07f;

Color FieldColor(const Relief& relief, Vec3 point) {
    const Palette& palette = relief.palette;
    // Comparing with 0 also works for negative sums, where an odd one gives -1. Cell (2, 2) is
    // light at 1.052, cell (2, 1) dark at 1.008.
    const bool isLight = (std::lround(point.x) + std::lround(point.z)) % 2 == 0;
    return palette.ground.Shaded(1.03f + (isLight ? checkerContrast : -checkerContrast));
}

Color WildColor(const Relief& relief, const Facet& facet) {
    const Palette& palette = relief.palette;
    const Vec3 point = facet.Centre();
    // The ramp starts below 0, the least distance there is, so ground that touches a field is
    // already partly wild.
    const float wildness = Ramp(-0.5f, 0.9f, relief.Sample(relief.fromField, point));
    const float blotch = Ramp(0.5f, 0.8f, relief.Wave(10, point, 1.6f) * 0.75f + point.y * 0.45f);
    Color color = Lerp(palette.ground, Lerp(palette.wild, palette.patch, blotch * 0.85f), wildness);
    color = Lerp(color, palette.rock, Ramp(0, 0.5f, relief.Sample(relief.inRange, point)) * 0.55f);
    // For a unit normal, rock begins to show at a slope of about 42 degrees and is strongest from
    // about 53.
    color = Lerp(color, palette.rock, Ramp(0.74f, 0.6f, facet.Normal().y) * 0.6f);
    return color.Shaded(0.97f + 0.06f * relief.Wave(11, point, 0.13f));
}

// Broad sunny and lush stretches, alike on and off the fields, keep a large field from looking like a table.
Color Mottled(const Relief& relief, Color color, Vec3 point) {
    const float mottle = relief.Wave(12, point, 3.4f) - 0.62f;
    // The sign picks the tint and the size its strength: a wave of 0.72 mixes in 7 percent of
    // patch, one of 0.42 mixes in 14 percent of wild.
    return Lerp(color, mottle > 0 ? relief.palette.patch : relief.palette.wild, std::abs(mottle) * 0.7f);
}

void AddTurfTriangle(ModelBuilder& ground, const Relief& relief, Facet facet) {
    const Vec3 centre = facet.Centre();
    const Terrain terrain = relief.TerrainAt(centre);
    if (terrain == Terrain::Bridge) return;
    const Color color = terrain == Terrain::Field ? FieldColor(relief, centre) : WildColor(relief, facet);
    // The base colour is one for the whole triangle, but the mottling goes by corner and so runs
    // on smoothly across shared edges.
    for (int corner = 0; corner < 3; ++corner) facet.colors[corner] = Mottled(relief, color, facet.corners[corner]);
    ground.Add(facet);
}

// A line down the cliff: the turf's edge, the rock's top, a ledge, and the foot under water.
std::array<Vec3, 4> CliffProfile(const Relief& relief, const Brink& brink) {
    const Vec3 top = brink.point;
    // The extra 0.03 puts the foot below the water: with the top at 0 and the sea at -0.42, the
    // drop is 0.45.
    const float drop = top.y - relief.palette.seaLevel + 0.03f;
    const auto below = [&](float out, float down) { return top + brink.outward * out - Vec3{0, down, 0}; };
    // The profile depends on the relief and this brink alone, so two pieces of cliff that meet
    // here get the same line and leave no gap.
    const float ledge = 0.02f + (0.1f + 0.14f * drop) * relief.Wave(13, top, 0.37f);
    return {top, below(0.035f, turfThickness), below(ledge, drop * std::lerp(0.4f, 0.72f, relief.Wave(14, top, 0.6f))),
            below(ledge + 0.03f + 0.17f * relief.Wave(15, top, 0.45f), drop)};
}

void AddCliff(LandModel& land, const Relief& relief, const Brink& left, const Brink& right) {
    const Palette& palette = relief.palette;
    if (relief.TerrainAt((left.point + right.point) / 2.f) == Terrain::Bridge) return;
    const auto a = CliffProfile(relief, left), b = CliffProfile(relief, right);
    const Color rock = palette.cliff.Shaded(0.92f + 0.2f * relief.Wave(16, left.point, 0.3f));
    land.ground.Quad(a[1], a[0], b[0], b[1], palette.frozen ? palette.patch : palette.wild.Shaded(0.95f));
    // The middle strip goes to the scenery because that casts shadows, while the ground only takes
    // them.
    land.scenery.Quad(a[2], a[1], b[1], b[2], rock);
    land.ground.Quad(a[3], a[2], b[2], b[3], rock.Shaded(0.88f));
}

void AddBeaches(ModelBuilder& ground, const Relief& relief) {
    const Palette& palette = relief.palette;
    const auto dry = [&](Vec3 point) { return Vec3{point.x, palette.seaLevel + beachRise, point.z}; };
    const auto wet = [&](const Brink& brink) {
        // Taking the rise off again brings the rim to sea level exactly. Sand slopes out by 0.16,
        // but a frozen beach ends almost upright.
        return dry(brink.point) + brink.outward * (palette.frozen ? 0.02f : 0.16f) - Vec3{0, beachRise, 0};
    };
    // Where no sand gathers, the beach layer equals the coast, and a level above 0 keeps its
    // outline inside the coast's. A coast of -0.5 with 0.69 of sand gives 0.19, which is beach.
    Contour{.layer = relief.beach,
            .level = 0.1f,
            .hiddenBy = &relief.coast,
            .onTriangle =
                [&](Vec3 a, Vec3 b, Vec3 c) {
                    const float grain = 0.98f + 0.05f * relief.Wave(17, a + b + c, 0.5f);
                    ground.Triangle(dry(a), dry(b), dry(c), palette.beach.Shaded(grain));
                },
            .onEdge =
                [&](const Brink& left, const Brink& right) {
                    ground.Quad(wet(left), dry(left.point), dry(right.point), wet(right), palette.beach.Shaded(0.93f));
                }}
        .Cut(relief);
}

}  // namespace

void AddGround(LandModel& land, const Relief& relief) {
    Contour{.layer = relief.turf,
            .onTriangle =
                [&](Vec3 a, Vec3 b, Vec3 c) {
                    AddTurfTriangle(land.ground, relief, {{a, b, c}, {}});
                },
            .onEdge = [&](const Brink& left, const Brink& right) { AddCliff(land, relief, left, right); }}
        .Cut(relief);
    AddBeaches(land.ground, relief);
}

}  // namespace Corvane::Content
