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
    CellDresser(ModelBuilder& scenery, const Relief& relief, int x, int y)
        : scenery(scenery), relief(relief), palette(relief.palette), x(x), y(y), centre(relief.CellCentre(x, y)),
          remoteness(Ramp(0.6f, 3, relief.fromField(2 * x, 2 * y))), dice(relief.seed + 77, x, y) {}

    void Dress() {
        switch (relief.cells(x, y)) {
        case Terrain::Field: Tufts(); break;
        case Terrain::Sea: Flotsam(); break;
        case Terrain::River: break;
        case Terrain::Woods: Woods(); break;
        case Terrain::Rocks: Rocks(); break;
        case Terrain::Hills: Hilltop(); break;
        case Terrain::Mountains: Mountain(); break;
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
        const float start = dice.Next();
        for (int i = 0; i < count; ++i) {
            const float turn = start + (static_cast<float>(i) + dice.Spread(0.15f)) / static_cast<float>(count);
            const Vec3 spot = centre + OnCircle(turn, dice.Between(0.2f, 0.36f + 0.1f * remoteness));
            if (relief.Sample(relief.turf, spot) > footing) place(relief.OnGround(spot));
        }
    }

    template <class Colors> Color OneOf(const Colors& colors) {
        return colors[static_cast<std::size_t>(dice.Below(3))];
    }

    // Whatever stands just in front of a field is kept low enough to see over.
    bool IsInFrontOfField() const {
        const auto isField = [&](int east, int north) { return relief.cells(x + east, y + north) == Terrain::Field; };
        return isField(-1, 1) || isField(-1, 0) || isField(0, 1);
    }

    void Tree(Vec3 foot) {
        const float height = dice.Between(0.62f, 0.98f) * (IsInFrontOfField() ? 0.78f : 1 + 0.3f * remoteness);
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
        Scatter(remoteness > 0.4f ? 2 : 3, [&](Vec3 foot) { Tree(foot); });
    }

    void Rocks() {
        Boulder(relief.OnGround(centre), dice.Between(0.27f, 0.38f));
        Scatter(2, [&](Vec3 foot) { Boulder(foot, dice.Between(0.11f, 0.2f)); });
    }

    void Hilltop() {
        if (dice.Chance(0.22f))
            Scatter(1, [&](Vec3 foot) { Tree(foot); });
        else if (dice.Chance(0.3f))
            Scatter(1, [&](Vec3 foot) { Boulder(foot, dice.Between(0.1f, 0.2f)); });
    }

    void Scrub() {
        Scatter(remoteness > 0.1f ? dice.Below(2) : 3, [&](Vec3 foot) { Shrub(foot); });
    }

    void Pasture() {
        Scatter(remoteness > 0.1f ? dice.Below(2) : 2, [&](Vec3 foot) {
            scenery.Add(SheepModel(),
                        {.position = foot, .yaw = dice.Between(0, 360), .scale = dice.Between(0.9f, 1.2f)});
        });
    }

    // A range is a few large summits among small ones; each is as broad as the fields and the water allow.
    void Mountain() {
        const float room = std::min(relief.fromField(2 * x, 2 * y), relief.turf(2 * x, 2 * y)) + 0.1f;
        const bool isSummit = (x + 2 * y) % 3 == 0;
        if (room > 1.2f && !isSummit && dice.Chance(0.5f)) return;
        const float radius = std::clamp(room, 0.5f, isSummit ? 1.9f : 1.f);
        const float height = radius * dice.Between(1.25f, 1.7f) * (IsInFrontOfField() ? 0.8f : 1);
        const Vec3 foot = centre + Vec3{dice.Spread(0.12f * radius), 0, dice.Spread(0.12f * radius)};
        AddPeak(scenery, dice, foot, radius, height + relief.OnGround(centre).y,
                {palette.wild, palette.rock, palette.snowLine});
    }

    // Ridges of one crop; neighbouring cells of a plot share their colour and direction.
    void Crops() {
        Dice plot(relief.seed, x / 2, y / 2);
        const Color crop = palette.crops[static_cast<std::size_t>(plot.Below(3))];
        ModelBuilder bed;
        bed.Box({0, -0.05f, 0}, {0.94f, 0.065f, 0.94f}, crop.Shaded(0.74f));
        for (const float z : {-0.345f, -0.115f, 0.115f, 0.345f}) {
            const Vec3 west{-0.45f, 0, z}, east{0.45f, 0, z}, side{0, 0, 0.105f}, up{0, 0.1f, 0};
            bed.Quad(west - side, west + up, east + up, east - side, crop);
            bed.Quad(east + side, east + up, west + up, west + side, crop);
            bed.Triangle(east - side, east + up, east + side, crop);
        }
        scenery.Add(bed, {.position = centre, .yaw = plot.Chance(0.5f) ? 0.f : 90.f});
    }

    // A few blades at a field's corner, where nothing is ever built.
    void Tufts() {
        const Vec3 corner = centre + Vec3{0.5f + dice.Spread(0.12f), 0, 0.5f + dice.Spread(0.12f)};
        if (!dice.Chance(0.16f) || relief.Sample(relief.turf, corner) < 0.3f) return;
        const Color color = palette.frozen ? palette.patch : Lerp(palette.wild, OneOf(palette.shrubs), 0.55f);
        for (const float turn : {0.f, 0.36f, 0.66f})
            scenery.Cone(corner + OnCircle(turn, 0.05f), 0.04f, dice.Between(0.06f, 0.12f), 3, color);
    }

    void Boat() {
        scenery.Add(SailingBoatModel(),
                    {.position = centre + Vec3{0, palette.seaLevel, 0}, .yaw = dice.Between(-75, 10)});
    }

    // Fallen rocks under the cliffs; further out, ice floes or the crests of waves.
    void Flotsam() {
        const Vec3 spot = centre + Vec3{dice.Spread(0.4f), palette.seaLevel + 0.01f, dice.Spread(0.4f)};
        const float offshore = -relief.Sample(relief.coast, spot);
        if (offshore < 0.75f) {
            if (dice.Chance(0.3f)) Boulder(spot, dice.Between(0.1f, 0.2f - 0.14f * palette.seaLevel));
        } else if (relief.Sample(relief.beach, spot) > -0.7f) {
            return;
        } else if (palette.frozen && dice.Chance(0.3f / offshore)) {
            AddLump(scenery, dice, spot, dice.Between(0.15f, 0.5f), 0.07f, palette.beach, palette.patch);
        } else if (offshore > 1.5f && dice.Chance(0.07f)) {
            const Vec3 along = Vec3{1, 0, 1} * dice.Between(0.14f, 0.26f), across{-0.035f, 0, 0.035f};
            scenery.Triangle(spot - along, spot + across * 2.f, spot + along,
                             Lerp(palette.shallows, palette.sea, 0.2f));
        }
    }

    ModelBuilder& scenery;
    const Relief& relief;
    const Palette& palette;
    int x, y;
    Vec3 centre;
    float remoteness;
    Dice dice;
};

}  // namespace

void AddScenery(ModelBuilder& scenery, const Relief& relief) {
    relief.cells.ForEach([&](int x, int y) { CellDresser(scenery, relief, x, y).Dress(); });
}

}  // namespace Corvane::Content
