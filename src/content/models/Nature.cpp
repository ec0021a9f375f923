/*
 * Shapes trees, lumps and peaks from rough loops of points, which are stitched into bands and
 * capped with a tip. The randomness comes from the caller's Dice, which moves on with every draw.
 * The same seed therefore repeats a shape only while the number and order of draws stay as they
 * are, and an extra draw changes whatever is built after it.
 */
#include "content/models/Nature.h"

#include <vector>

namespace Corvane::Content {
namespace {

using Loop = std::vector<Vec3>;

// A ring of points, each pushed about by up to `roughness` of the radius.
Loop RoughLoop(Dice& dice, Vec3 centre, int sides, float startTurn, float radius, float roughness) {
    Loop loop;
    for (int side = 0; side < sides; ++side) {
        // The shift is a share of one step, so points keep their order while the roughness is
        // below a half. With 5 sides and 0.2, steps of 0.2 turns shift by at most 0.04.
        const float turn = startTurn + (static_cast<float>(side) + dice.Spread(roughness)) / static_cast<float>(sides);
        const float reach = radius * (1 + dice.Spread(roughness));
        loop.push_back(centre + OnCircle(turn, reach, radius * dice.Spread(roughness)));
    }
    return loop;
}

// Joins two loops of which the upper is turned half a step further.
void Stitch(ModelBuilder& model, const Loop& low, const Loop& high, Color standing, Color hanging) {
    // Both loops must have the same number of points, as one index serves for both.
    for (std::size_t side = 0; side < low.size(); ++side) {
        const std::size_t next = (side + 1) % low.size();
        model.Triangle(low[side], high[side], low[next], standing);
        model.Triangle(high[side], high[next], low[next], hanging);
    }
}

void Cap(ModelBuilder& model, const Loop& loop, Vec3 tip, Color color) {
    for (std::size_t side = 0; side < loop.size(); ++side)
        model.Triangle(loop[side], tip, loop[(side + 1) % loop.size()], color);
}

Vec3 Above(Vec3 foot, float height) {
    return foot + Vec3{0, height, 0};
}

void AddTrunk(ModelBuilder& model, Vec3 foot, float treeHeight) {
    model.Cone(Above(foot, -0.05f), treeHeight * 0.075f, treeHeight * 0.8f, 3, Paints::bark);
}

}  // namespace

void AddConifer(ModelBuilder& model, Dice& dice, Vec3 foot, float height, Color needles, bool snowy) {
    struct Tier {
        float bottom, top, radius, brightness, snow;
    };
    // Sizes are shares of the tree's height. Each tier starts below the tip of the one before,
    // 0.38 against 0.66 for instance, so no gap opens between them.
    constexpr Tier tiers[] = {
        {0.14f, 0.66f, 0.31f, 0.9f, 0}, {0.38f, 0.84f, 0.24f, 1, 0.22f}, {0.62f, 1, 0.165f, 1.12f, 0.9f}};
    const Color own = needles.Shaded(dice.Between(0.9f, 1.1f));
    AddTrunk(model, foot, height);
    for (const Tier& tier : tiers) {
        const Color color = Lerp(own.Shaded(tier.brightness), Paints::snow, snowy ? tier.snow : 0);
        // A separate yaw for each tier keeps the corners of the skirts from lining up.
        model.Lathe(foot, 5, {{tier.radius * height, tier.bottom * height, color}, {0, tier.top * height, color}},
                    dice.Between(0, 360));
    }
}

void AddLeafTree(ModelBuilder& model, Dice& dice, Vec3 foot, float height, Color leaves) {
    const Color own = leaves.Shaded(dice.Between(0.92f, 1.08f));
    const float turn = dice.Next(), radius = height * dice.Between(0.32f, 0.38f);
    const Loop low = RoughLoop(dice, Above(foot, height * 0.36f), 5, turn, radius * 0.92f, 0.1f);
    // A tenth of a turn is the half step that Stitch expects of loops with 5 sides.
    const Loop high = RoughLoop(dice, Above(foot, height * 0.76f), 5, turn + 0.1f, radius, 0.1f);
    AddTrunk(model, foot, height);
    Stitch(model, low, high, own, own);
    Cap(model, high, Above(foot, height * 0.97f), own.Shaded(1.05f));
}

void AddLump(ModelBuilder& model, Dice& dice, Vec3 foot, float radius, float height, Color sides, Color top) {
    const float turn = dice.Next(), brightness = dice.Between(0.92f, 1.08f);
    Loop low = RoughLoop(dice, foot, 5, turn, radius, 0.2f);
    Loop high = RoughLoop(dice, foot, 5, turn + 0.1f, radius * 0.72f, 0.2f);
    // Replaces the random heights, so the rim lies evenly under the ground and no edge lifts off
    // it.
    for (Vec3& point : low) point.y = foot.y - 0.04f;
    // Stays below the full height, where the tip goes, so the cap always rises to its middle.
    for (Vec3& point : high) point.y = foot.y + height * dice.Between(0.62f, 0.88f);
    Stitch(model, low, high, sides.Shaded(brightness), sides.Shaded(brightness));
    Cap(model, high, Above(foot, height), top.Shaded(brightness));
}

// Every other line from the summit down is a ridge, and those between are gullies.
void AddPeak(ModelBuilder& model, Dice& dice, Vec3 foot, float radius, float height, const PeakPaints& paints) {
    struct Level {
        float height, radius, gully;
    };
    constexpr Level levels[] = {{0, 1.02f, 0.86f}, {0.24f, 0.75f, 0.8f}, {0.5f, 0.5f, 0.76f}, {0.76f, 0.25f, 0.72f}};
    // The count must be even, or two ridges would meet where the loop closes.
    const int sides = radius > 0.8f ? 10 : 6;
    const float turn = dice.Next();
    const Vec3 lean = OnCircle(dice.Next(), radius * 0.16f);
    const Vec3 summit = Above(foot + lean, height);

    std::vector<Loop> loops;
    for (const Level& level : levels) {
        // Every level starts from the same turn, without a half step, so that ridges and gullies
        // run on from one level to the next.
        Loop loop = RoughLoop(dice, Vec3{}, sides, turn, radius * level.radius, level.height > 0 ? 0.16f : 0.06f);
        for (std::size_t side = 0; side < loop.size(); ++side) {
            // Has to come before the loop is moved into place, because the scaling pulls points
            // towards the origin.
            if (side % 2 == 1) loop[side] = Above(loop[side] * level.gully, -0.07f * height);
            loop[side] += Lerp(foot, summit, level.height);
            if (level.height == 0) loop[side].y = foot.y - 0.05f;
        }
        loops.push_back(loop);
    }

    // Built without colours first, since the paint of a facet depends on how high its centre ends
    // up.
    ModelBuilder bare;
    for (std::size_t level = 1; level < loops.size(); ++level) Stitch(bare, loops[level - 1], loops[level], {}, {});
    Cap(bare, loops.back(), summit, {});
    // Higher peaks get a higher snow line, within limits. For a given line of 0.5, a height of 0.6
    // keeps 0.5, a height of 1 gives 0.58 and a height of 2 stops at 0.75.
    const float snowLine = std::max(paints.snowLine, std::min(0.58f * height, 1.5f * paints.snowLine));
    for (const Facet& facet : bare.Facets()) {
        const float altitude = facet.Centre().y - foot.y;
        // Drawn even for facets that turn out snowy, so each facet uses two draws.
        const Color rock =
            Lerp(paints.foot, paints.rock, 0.25f + 4 * altitude / height).Shaded(dice.Between(0.95f, 1.07f));
        model.Triangle(facet.corners[0], facet.corners[1], facet.corners[2],
                       altitude + dice.Spread(0.07f * height) > snowLine ? Paints::snow : rock);
    }
}

}  // namespace Corvane::Content
