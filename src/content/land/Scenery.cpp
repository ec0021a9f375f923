/*
 * Walks over the cells of a land and adds small models to each, chosen by the cell's terrain.
 * AddScenery builds one CellDresser per cell, and its Dress hands over to the routine for that
 * terrain; the routines share the cell's centre, its remoteness and its dice. Scattered spots are
 * first tested against Relief's outlines, so the relief must be complete by then. Results go into
 * two meshes of the land: scenery for what stands up, ground for low growth, crops and ice.
 */
#include "content/land/LandModel.h"
#include "content/land/Relief.h"
#include "content/models/Landmarks.h"
#include "content/models/Nature.h"

namespace Corvane::Content {
namespace {

constexpr float footing = 0.12f;  // Nothing stands nearer than this to a cliff's edge.

// Furnishes one cell with what its terrain calls for. Far from the fields, where the player seldom looks, things
// are fewer and larger.
class CellDresser {
public:
    // The dice depend on the land and the cell alone, so changing what one cell draws leaves the
    // others as they were; within a cell, an added draw shifts those after it. The 77 sets them
    // apart from the plot dice in Crops, which would otherwise start alike at cell (0, 0).
    CellDresser(LandModel& land, const Relief& relief, int x, int y)
        : scenery(land.scenery), ground(land.ground), relief(relief), palette(relief.palette), x(x), y(y),
          centre(relief.CellCentre(x, y)), remoteness(Ramp(0.6f, 3, relief.fromField(2 * x, 2 * y))),
          dice(relief.seed + 77, x, y) {}

    void Dress() {
        switch (relief.cells(x, y)) {
        case Terrain::Field: Tufts(); break;
        case Terrain::Sea: Flotsam(); break;
        case Terrain::River: River(); break;
        case Terrain::Bridge: Bridge(); break;
        case Terrain::Woods: Woods(); break;
        case Terrain::Rocks: Rocks(); break;
        case Terrain::Hills: Hilltop(); break;
        case Terrain::Mountains: Scree(); break;
        case Terrain::Scrub: Scrub(); break;
        case Terrain::Crops: Crops(); break;
        case Terrain::Pasture: Pasture(); break;
        case Terrain::Lighthouse: scenery.Add(LighthouseModel(), {.position = relief.OnGround(centre)}); break;
        case Terrain::Boat: Boat(); break;
        }
    }

private:
    // Calls `place` for up to `count` spots on dry ground, spread around the cell's middle.
    template <class Place> void Scatter(int count, Place place) {
        // One random start turns the whole ring, and each spot stays near its own share of the
        // circle: with a count of 3 they lie about a third of a turn apart. A count of 0 places
        // nothing.
        const float start = dice.Next();
        for (int i = 0; i < count; ++i) {
            const float turn = start + (static_cast<float>(i) + dice.Spread(0.15f)) / static_cast<float>(count);
            // Remoteness widens the ring from 0.36 to 0.46 at most, still short of the cell's edge
            // at 0.5.
            const Vec3 spot = centre + OnCircle(turn, dice.Between(0.2f, 0.36f + 0.1f * remoteness));
            // A spot in water or too near an edge is dropped and not tried again, so fewer than
            // `count` may appear.
            if (relief.Sample(relief.turf, spot) > footing) place(relief.OnGround(spot));
        }
    }

    template <class Colors> Color OneOf(const Colors& colors) {
        return colors[static_cast<std::size_t>(dice.Below(3))];
    }

    // Whatever stands just in front of a field is kept low enough to see over.
    bool IsInFrontOfField() const {
        // The view runs towards the north-west, so the cells to the west, north and north-west are
        // the ones that this cell can hide.
        const auto isField = [&](int east, int north) { return relief.cells(x + east, y + north) == Terrain::Field; };
        return isField(-1, 1) || isField(-1, 0) || isField(0, 1);
    }

    void Tree(Vec3 foot) {
        const float height = dice.Between(0.62f, 0.98f) * (IsInFrontOfField() ? 0.78f : 1 + 0.22f * remoteness);
        // The wave changes slowly across the land and the dice with each tree, so kinds gather in
        // groups with a few strays. Their mean bunches around 0.5, hence the stretching before it
        // is compared with the share.
        const float kind = (relief.Wave(30, foot, 2.2f) + dice.Next()) / 2;
        if (Ramp(0.15f, 0.85f, kind) <= palette.coniferShare)
            AddConifer(scenery, dice, foot, height * 1.12f, palette.needles, palette.frozen);
        else
            AddLeafTree(scenery, dice, foot, height * 0.92f, OneOf(palette.leaves));
    }

    void Boulder(Vec3 foot, float radius) {
        const Color top = palette.frozen ? Paints::snow : palette.rock.Shaded(1.12f);
        AddLump(scenery, dice, foot, radius, radius * dice.Between(0.9f, 1.4f), palette.rock, top);
    }

    void Shrub(Vec3 foot) {
        const Color color = OneOf(palette.shrubs);
        const float radius = dice.Between(0.13f, 0.22f);
        AddLump(scenery, dice, foot, radius, radius * 1.15f, color.Shaded(0.92f), color);
    }

    void Woods() {
        Scatter(remoteness > 0.15f ? 2 : 3, [&](Vec3 foot) { Tree(foot); });
    }

    void Rocks() {
        // The big stone has a radius of at least 0.27 and the small ones may stand 0.2 from the
        // middle, so they can merge into one heap.
        Boulder(relief.OnGround(centre), dice.Between(0.27f, 0.38f));
        Scatter(2, [&](Vec3 foot) { Boulder(foot, dice.Between(0.11f, 0.2f)); });
    }

    // The peaks are placed range by range; next to a field, a cell that they leave bare must still look taken.
    void Scree() {
        if (relief.fromField(2 * x, 2 * y) < 1) Boulder(relief.OnGround(centre), dice.Between(0.24f, 0.36f));
    }

    void Hilltop() {
        // The second chance applies only where the first failed: 22% get a tree, 30% of the other
        // 78%, about 23%, get a boulder, and about 55% stay bare.
        if (dice.Chance(0.22f))
            Scatter(1, [&](Vec3 foot) { Tree(foot); });
        else if (dice.Chance(0.3f))
            Scatter(1, [&](Vec3 foot) { Boulder(foot, dice.Between(0.1f, 0.2f)); });
    }

    void Scrub() {
        // Below(2) gives 0 or 1, so remote scrub has one shrub at most.
        Scatter(remoteness > 0.1f ? dice.Below(2) : 3, [&](Vec3 foot) { Shrub(foot); });
    }

    void Pasture() {
        Scatter(remoteness > 0.1f ? dice.Below(2) : 2, [&](Vec3 foot) {
            scenery.Add(SheepModel(),
                        {.position = foot, .yaw = dice.Between(0, 360), .scale = dice.Between(0.9f, 1.2f)});
        });
    }

    // Stones in the current, and reeds along the banks.
    void River() {
        // Braces evaluate the two draws from left to right; as function arguments their order
        // would be open, and the spot could differ between compilers.
        const Vec3 spot = centre + Vec3{dice.Spread(0.4f), riverLevel, dice.Spread(0.4f)};
        // Keeps clear of the last 0.3 cells before the coast, where the river falls into the sea,
        // and of the bank itself. Reeds also need turf above -0.3, so they grow in a strip 0.1 to
        // 0.3 cells off the bank.
        if (relief.Sample(relief.coast, spot) < 0.3f || relief.Sample(relief.turf, spot) > -0.1f) return;
        if (dice.Chance(0.35f))
            Boulder(spot, dice.Between(0.07f, 0.13f));
        else if (!palette.frozen && relief.Sample(relief.turf, spot) > -0.3f)
            Blades(spot, 0.3f, palette.needles.Shaded(1.2f));
    }

    void Bridge() {
        // One neighbour is enough to tell: a crossing has river on two opposite sides, so water to
        // the north means a flow along that axis and a deck that runs east.
        const bool crossesEastward = relief.cells(x, y + 1) == Terrain::River;
        scenery.Add(BridgeModel(palette.frozen ? palette.patch : Lerp(palette.beach, Paints::footing, 0.45f),
                                palette.rock.Shaded(1.2f)),
                    {.position = centre, .yaw = crossesEastward ? 0.f : -90.f});
    }

    // Ridges of one crop; neighbouring cells of a plot share their colour and direction.
    void Crops() {
        // The division drops the remainder, so cells 6 and 7 both give 3 and a plot is two by two
        // cells. Colour and direction must come from these dice, drawn in the same order, or the
        // cells of a plot would disagree.
        Dice plot(relief.seed, x / 2, y / 2);
        const Color crop = palette.crops[static_cast<std::size_t>(plot.Below(3))];
        ModelBuilder bed;
        bed.Box({0, -0.05f, 0}, {0.94f, 0.065f, 0.94f}, crop.Shaded(0.74f));
        // Ridges are 0.21 wide and 0.23 apart, which leaves 0.02 of the bed showing between them.
        // The outermost end at 0.345 + 0.105 = 0.45, inside the bed's 0.47.
        for (const float z : {-0.345f, -0.115f, 0.115f, 0.345f}) {
            const Vec3 west{-0.45f, 0, z}, east{0.45f, 0, z}, side{0, 0, 0.105f}, up{0, 0.1f, 0};
            bed.Quad(west - side, west + up, east + up, east - side, crop);
            bed.Quad(east + side, east + up, west + up, west + side, crop);
            bed.Triangle(east - side, east + up, east + side, crop);
        }
        ground.Add(bed, {.position = centre, .yaw = plot.Chance(0.5f) ? 0.f : 90.f});
    }

    void Blades(Vec3 foot, float height, Color color) {
        for (const float turn : {0.f, 0.36f, 0.66f})
            ground.Cone(foot + OnCircle(turn, 0.05f), 0.04f, height * dice.Between(0.55f, 1), 3, color);
    }

    void Flowers(Vec3 middle) {
        const Color petals = OneOf(palette.flowers);
        for (int flower = 0; flower < 4; ++flower)
            ground.Cone(relief.OnGround(middle + Vec3{dice.Spread(0.15f), 0, dice.Spread(0.15f)}) + Vec3{0, 0.02f, 0},
                        0.036f, 0.025f, 3, petals);
    }

    // A little growth at a field's corner, where nothing is ever built.
    void Tufts() {
        // This is the north-east corner, shared with three other cells, so the turf is tested
        // there and not at the centre. Away from water about 10% of fields get flowers (0.24 x
        // 0.4) and 14% get blades.
        const Vec3 corner = centre + Vec3{0.5f + dice.Spread(0.12f), 0, 0.5f + dice.Spread(0.12f)};
        if (!dice.Chance(0.24f) || relief.Sample(relief.turf, corner) < 0.4f) return;
        if (dice.Chance(0.4f))
            Flowers(corner);
        else
            Blades(corner, 0.12f, palette.frozen ? palette.patch : Lerp(palette.wild, OneOf(palette.shrubs), 0.55f));
    }

    void Boat() {
        scenery.Add(SailingBoatModel(),
                    {.position = centre + Vec3{0, palette.seaLevel, 0}, .yaw = dice.Between(-20, 15), .scale = 1.25f});
    }

    // Fallen rocks under the cliffs, and ice floes further out.
    void Flotsam() {
        const Vec3 spot = centre + Vec3{dice.Spread(0.4f), palette.seaLevel + 0.01f, dice.Spread(0.4f)};
        // The coast is positive on land, so its negative is the distance out to sea.
        const float offshore = -relief.Sample(relief.coast, spot);
        if (offshore < 0.75f) {
            // The lower the sea, the larger these rocks may be: a level of -1 allows a radius of
            // 0.34.
            if (dice.Chance(0.3f)) Boulder(spot, dice.Between(0.1f, 0.2f - 0.14f * palette.seaLevel));
        } else if (palette.frozen && relief.Sample(relief.beach, spot) < -0.7f && dice.Chance(0.3f / offshore)) {
            // Offshore is at least 0.75 here, so the chance of 0.3 / offshore peaks at 0.4 and
            // falls to 0.1 three cells out, which thins the floes.
            AddLump(ground, dice, spot, dice.Between(0.15f, 0.5f), 0.07f, palette.beach, palette.patch);
        }
    }

    ModelBuilder& scenery;
    ModelBuilder& ground;  // For what is too low for its shadow to be worth drawing.
    const Relief& relief;
    const Palette& palette;
    int x, y;
    Vec3 centre;
    // Grows from 0 beside the fields to 1 far from them.
    float remoteness;
    Dice dice;
};

}  // namespace

void AddScenery(LandModel& land, const Relief& relief) {
    relief.cells.ForEach([&](int x, int y) { CellDresser(land, relief, x, y).Dress(); });
}

}  // namespace Corvane::Content
