/*
 * Derives the land's shape from its cells, on a lattice with nodes at the cells' middles and
 * halfway between them. Cover turns a question about cells into shares at the nodes, DistanceTo
 * turns shares into distances, and Outline bends those into shores. The constructor's order
 * matters: the distances come first, then the shores, then the hills, which read the turf, and
 * last the nodes, which read the heights.
 */
#include "content/land/Relief.h"

#include "content/land/Surroundings.h"
#include "content/models/Noise.h"

#include <cmath>

namespace Corvane::Content {
namespace {

constexpr float nodeStep = 0.5f;
constexpr float diagonalStep = 0.7071f;
constexpr float farAway = 99;
constexpr float shake = 0.15f;

// Spreads known distances to every node, in one sweep up the lattice and one down.
void Spread(Layer& distance) {
    // The sweep up draws on the left and lower neighbours, the sweep down on the right and upper
    // ones. A node 3 steps across and 1 up gets 2 * 0.5 + 0.7071 = 1.7071, a little over the true
    // 1.58.
    const auto relax = [&](int x, int y, int back) {
        distance(x, y) = std::min({distance(x, y), distance(x + back, y) + nodeStep, distance(x, y + back) + nodeStep,
                                   distance(x - 1, y + back) + diagonalStep, distance(x + 1, y + back) + diagonalStep});
    };
    distance.ForEach([&](int x, int y) { relax(x, y, -1); });
    distance.ForEach([&](int x, int y) { relax(distance.Width() - 1 - x, distance.Height() - 1 - y, 1); });
}

template <class Test> Layer DistanceTo(const Layer& cover, Test test) {
    Layer distance = cover;
    // If no node passes the test, the whole layer stays at farAway, so a land without boats loses
    // no sand to them.
    distance.Fill([&](int x, int y) { return test(cover(x, y)) ? 0 : farAway; });
    Spread(distance);
    return distance;
}

Layer Blurred(const Layer& layer) {
    // Each direction writes to a layer of its own, because in place a node would mix blurred
    // neighbours with unblurred ones.
    Layer across = layer, both = layer;
    across.Fill([&](int x, int y) { return (layer(x - 1, y) + 2 * layer(x, y) + layer(x + 1, y)) / 4; });
    both.Fill([&](int x, int y) { return (across(x, y - 1) + 2 * across(x, y) + across(x, y + 1)) / 4; });
    return both;
}

float RiseOf(Terrain terrain) {
    switch (terrain) {
    case Terrain::Hills: return 1;
    // Low, since AddRanges sets the peaks themselves on top of this ground.
    case Terrain::Mountains: return 0.14f;
    case Terrain::Woods: return 0.22f;
    case Terrain::Rocks: return 0.2f;
    case Terrain::Scrub: return 0.12f;
    case Terrain::Pasture: return 0.12f;
    default: return 0;
    }
}

}  // namespace

// How much of the ground around each node counts, by the cells that meet there.
template <class Test> Layer Relief::Cover(Test test) const {
    Layer cover(2 * cells.Width() - 1, 2 * cells.Height() - 1);
    cover.Fill([&](int x, int y) {
        float sum = 0;
        // An even index is a cell's middle and names that cell twice, an odd one lies between two
        // cells. Node (5, 4) thus averages cells 2 and 3 of row 2, giving 0.5 if one of them
        // passes.
        for (const int cellY : {y / 2, (y + 1) / 2})
            for (const int cellX : {x / 2, (x + 1) / 2}) sum += static_cast<float>(test(cells(cellX, cellY)));
        return sum / 4;
    });
    return cover;
}

Relief::Relief(const LandMap& map) : palette(PaletteOf(map.world)), seed(map.seed), cells(WithSurroundings(map)) {
    fromField =
        DistanceTo(Cover([](Terrain cell) { return cell == Terrain::Field; }), [](float share) { return share > 0; });
    inRange = DistanceTo(Cover([](Terrain cell) { return cell == Terrain::Mountains; }),
                         [](float share) { return share < 1; });
    ShapeShores();
    RaiseHills();
    nodes = Raster<Vec3>(height.Width(), height.Height());
    nodes.Fill([&](int x, int y) {
        Dice dice(seed, x, y);
        // Nodes on a field or its border are not shaken, which keeps the fields' grid straight.
        const float reach = fromField(x, y) > 0 ? shake : 0;
        return Flat(x, y) + Vec3{dice.Spread(reach), height(x, y), dice.Spread(reach)};
    });
}

Vec3 Relief::Flat(int nodeX, int nodeY) const {
    // Puts the origin in the middle: 9 cells have 17 nodes, and node 8 comes out at 0.
    return {static_cast<float>(nodeX - cells.Width() + 1) * nodeStep, 0,
            static_cast<float>(nodeY - cells.Height() + 1) * nodeStep};
}

float Relief::Sample(const Layer& layer, Vec3 point) const {
    const Vec3 at = (point - Flat(0, 0)) / nodeStep;
    // Rounds down, where a plain cast would round towards zero and pick the wrong node left of or
    // below the lattice.
    const float left = std::floor(at.x), bottom = std::floor(at.z);
    const int x = static_cast<int>(left), y = static_cast<int>(bottom);
    return std::lerp(std::lerp(layer(x, y), layer(x + 1, y), at.x - left),
                     std::lerp(layer(x, y + 1), layer(x + 1, y + 1), at.x - left), at.z - bottom);
}

Terrain Relief::TerrainAt(Vec3 point) const {
    const Vec3 at = point - Flat(0, 0);
    // Cells are one unit apart and the first is centred on node 0, so rounding finds the cell.
    // Points beyond the rim get the nearest edge cell.
    return cells(Engine::RoundToInt(at.x), Engine::RoundToInt(at.z));
}

float Relief::Wave(std::uint32_t layer, Vec3 point, float length) const {
    // Each layer number gives a pattern of its own, and as long as the numbers stay below 131,
    // neighbouring seeds share none.
    return Noise(seed * 131 + layer, point.x / length, point.z / length);
}

// The rounded, ragged outline of the covered cells. However it wanders, every field keeps room for what is built
// on it, and the middle of every uncovered cell near a field stays outside.
Layer Relief::Outline(const Layer& cover, std::uint32_t noiseLayer) const {
    // Both distances are 0 where the share is exactly 0.5, so their difference runs through 0
    // there, positive inside and negative outside. Blurring it afterwards rounds the corners.
    const Layer inside = DistanceTo(cover, [](float share) { return share <= 0.5f; });
    const Layer outside = DistanceTo(cover, [](float share) { return share >= 0.5f; });
    Layer outline = cover;
    outline.Fill([&](int x, int y) { return inside(x, y) - outside(x, y); });
    outline = Blurred(outline);
    outline.Fill([&](int x, int y) {
        const Vec3 point = Flat(x, y);
        const float freedom = std::lerp(0.6f, 1.1f, Ramp(0.5f, 2, fromField(x, y)));
        const float wander =
            (Wave(noiseLayer, point, 1.7f) - 0.42f) * freedom + Dice(seed + noiseLayer, x, y).Spread(0.07f);
        const float distance = outline(x, y) + wander;
        const bool isCellCorner = x % 2 == 1 && y % 2 == 1;
        // A field's middle keeps at least 0.45 if fully covered, and the middle of a side facing
        // water at least 0.02, so the outline passes just beyond it. Only the corners may be worn
        // away.
        if (fromField(x, y) == 0 && !isCellCorner) return std::max(distance, cover(x, y) == 1 ? 0.45f : 0.02f);
        return cover(x, y) == 0 ? std::min(distance, -0.22f) : distance;
    });
    return outline;
}

// A river's bed is cut on into the sea, or the ragged coast could close its mouth with a strip of turf.
Layer Relief::BesideRivers() const {
    const Layer river = Cover([](Terrain cell) { return cell == Terrain::River || cell == Terrain::Bridge; });
    const Layer fromRiver = DistanceTo(river, [](float share) { return share == 1; });
    Layer beside = Cover(IsSea);
    // The middle of a sea cell 1 from the river gets 1 - 0 - 1 = 0 and joins the bed; at a
    // distance of 2 it gets 1, and the coast alone decides.
    beside.Fill([&](int x, int y) { return 1 - river(x, y) - (fromRiver(x, y) < 1.6f ? beside(x, y) : 0); });
    return beside;
}

void Relief::ShapeShores() {
    coast = Outline(Cover([](Terrain cell) { return !IsSea(cell); }), 1);
    banks = Outline(BesideRivers(), 2);
    turf = coast;
    // Turf has to lie inside both outlines, and the smaller value says so.
    turf.Fill([&](int x, int y) { return std::min(coast(x, y), banks(x, y)); });

    // Sand only gathers on open coasts: in a sound or a lake it would look like a way across. Boats and river mouths
    // keep their water.
    Layer openness = Cover(IsSea);
    // Fourteen passes average over a spread of about 2.6 nodes, or 1.3 cells, so only water with
    // little land around it stays above 0.93.
    for (int pass = 0; pass < 14; ++pass) openness = Blurred(openness);
    const Layer fromBoat =
        DistanceTo(Cover([](Terrain cell) { return cell == Terrain::Boat; }), [](float share) { return share == 1; });
    // The copy only lends its size, as Fill sets every node.
    Layer fromOpenSea = coast;
    fromOpenSea.Fill([&](int x, int y) { return openness(x, y) > 0.93f ? 0 : farAway; });
    Spread(fromOpenSea);
    beach = coast;
    beach.Fill([&](int x, int y) {
        // The factors are multiplied, so any one at 0 keeps the sand away: too far from open sea,
        // too near a boat or too near a river bank.
        const float gathers = Ramp(0.35f, 0.7f, Wave(3, Flat(x, y), 3.7f)) * Ramp(3.6f, 2.2f, fromOpenSea(x, y)) *
                              Ramp(0.5f, 2, fromBoat(x, y)) * Ramp(0.6f, 2.2f, banks(x, y));
        return coast(x, y) + gathers * palette.beachWidth;
    });
}

void Relief::RaiseHills() {
    // RiseOf answers with a height instead of yes or no, so Cover averages heights here.
    const Layer rise = Blurred(Cover(RiseOf));
    const Layer fromLevelGround = DistanceTo(Cover([](Terrain cell) {
                                                 return cell == Terrain::Field || cell == Terrain::Crops ||
                                                        cell == Terrain::River || cell == Terrain::Bridge;
                                             }),
                                             [](float share) { return share > 0; });
    height = rise;
    height.Fill([&](int x, int y) {
        const float swell = 0.45f + Wave(4, Flat(x, y), 1.9f) + Dice(seed + 4, x, y).Spread(0.07f);
        // Ground climbs by at most 0.85 per cell away from level ground, and starts no higher than
        // 0.12 at the shore. This reads the turf, so ShapeShores must have run.
        const float slope = std::min(fromLevelGround(x, y) * 0.85f, 0.12f + std::max(turf(x, y), 0.f) * 0.7f);
        return std::min({rise(x, y) * swell, slope, ClearView(x, y)});
    });
}

// How high the ground may be before it hides a field from the camera, which looks from the south-east.
float Relief::ClearView(int nodeX, int nodeY) const {
    constexpr float risePerStep = 0.55f;
    // Looks north-west, away from the camera. A field 2 steps behind allows a height of 1.1, a
    // node on a field gets 0, and with no field within 3 steps there is no limit.
    for (int step = 0; step < 4; ++step)
        if (fromField(nodeX - step, nodeY + step) == 0) return risePerStep * static_cast<float>(step);
    return farAway;
}

}  // namespace Corvane::Content
