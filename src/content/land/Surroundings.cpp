/*
 * Sets a map into a larger raster of invented country with sea around it. WithSurroundings asks
 * Country::At for each cell, turns fields off the board into scrub, and only then looks for river
 * crossings. At hands back the map's own cells unchanged; further out it continues the nearest
 * stretch of edge, letting springs take precedence over the coast and the coast over wilderness.
 * The noise is seeded by the map, so the same map gets the same country again.
 */
#include "content/land/Surroundings.h"

#include "content/land/Palette.h"
#include "content/models/Noise.h"

#include <cmath>

namespace Corvane::Content {
namespace {

constexpr int openWater = 7;  // Cells beyond the land's reach, for its capes and shallows.
constexpr float skerryRarity = 0.9f;
constexpr float springDistance = 2;
constexpr float springRadius = 3.7f;

// A cell outside the map, in the map's coordinates.
struct Outside {
    float x, y;
    float distance;  // From the map.
    float behind;    // 1 straight behind the map as the camera sees it, -1 straight in front.
};

class Country {
public:
    explicit Country(const LandMap& map) : map(map), palette(PaletteOf(map.world)) {}

    Terrain At(int x, int y) const {
        // How far the cell lies beyond the map, with its sign: on a map 10 wide, x = 12 gives 3, x
        // = -2 gives -2, and an x within the map gives 0.
        const auto east = static_cast<float>(x - std::clamp(x, 0, map.cells.Width() - 1));
        const auto north = static_cast<float>(y - std::clamp(y, 0, map.cells.Height() - 1));
        const float distance = std::hypot(east, north);
        if (distance == 0) return map.cells(x, y);

        // The last value is 1 due north or west and 0 to the exact north-east, and it reaches 1.41
        // on the north-west diagonal. Distance can't be 0 here, as such cells have already
        // returned.
        const Outside cell{static_cast<float>(x), static_cast<float>(y), distance, (north - east) / distance};
        const Terrain edge = EdgeBefore(cell);
        if (const float fromSpring = FromSpring(cell); fromSpring < springRadius && !IsSea(edge)) {
            // Springs lie three cells out. Past 2.5 cells from the map they are surrounded by
            // mountains, with a ring of woods from 2.5 to 3.7 cells around the spring; nearer in,
            // the river still runs on. This must precede the general rule, which would carry the
            // river through to the coast.
            if (distance > springDistance + 0.5f)
                return fromSpring < springRadius - 1.2f ? Terrain::Mountains : Terrain::Woods;
            return edge == Terrain::River ? edge : Wilderness(cell);
        }
        if (IsSea(edge) || distance > Reach(cell)) return OpenSea(cell);
        // A river runs on until the sea, other terrain for a few cells at most, and a field not at
        // all.
        const bool runsOn = edge == Terrain::River || (edge != Terrain::Field && distance < 3 * Wave(1, cell, 2));
        return runsOn && edge != Terrain::Lighthouse ? edge : Wilderness(cell);
    }

private:
    float Wave(std::uint32_t layer, const Outside& cell, float length) const {
        // The factor keeps the layers of neighbouring seeds apart: with layers 1 to 8, seed 1 uses
        // 32 to 39 and seed 2 uses 63 to 70.
        return Noise(map.seed * 31 + layer, cell.x / length, cell.y / length);
    }

    // A river that leaves the map behind the board has its spring at the foot of a mountain out there.
    float FromSpring(const Outside& cell) const {
        // Stays infinite if no river touches the north or west edge, and then no cell counts as
        // near a spring.
        float nearest = Engine::infinity;
        const int top = map.cells.Height() - 1;
        for (int x = 0; x < map.cells.Width(); ++x)
            if (map.cells(x, top) == Terrain::River)
                nearest = std::min(nearest, std::hypot(cell.x - float(x), cell.y - float(top) - springDistance - 1));
        for (int y = 0; y <= top; ++y)
            if (map.cells(0, y) == Terrain::River)
                nearest = std::min(nearest, std::hypot(cell.x + springDistance + 1, cell.y - float(y)));
        return nearest;
    }

    // The edge cell that this one continues. The way there bends, so that coasts and rivers don't run straight.
    Terrain EdgeBefore(const Outside& cell) const {
        // Zero for the first cell out, so that it matches the map beside it, and 5.2 from five
        // cells on, which noise between 0 and 1 turns into a shift of up to 2.6 cells. The lookup
        // relies on Raster answering coordinates outside it with its nearest edge cell.
        const float bend = std::min(cell.distance - 1, 4.f) * 1.3f;
        return map.cells(Engine::RoundToInt(cell.x + bend * (Wave(2, cell, 6) - 0.5f)),
                         Engine::RoundToInt(cell.y + bend * (Wave(3, cell, 6) - 0.5f)));
    }

    float Reach(const Outside& cell) const {
        const float share = std::lerp(0.5f, 1.f, Ramp(-1, 1, cell.behind));
        // A reach of 10 gives at most 14 cells behind the map and 7 in front, within the border of
        // 17 that WithSurroundings then leaves.
        return static_cast<float>(map.reach) * share * std::lerp(0.25f, 1.4f, Ramp(0.15f, 0.85f, Wave(4, cell, 4.5f)));
    }

    Terrain OpenSea(const Outside& cell) const {
        const bool hasRoom = cell.distance > 1.5f && cell.distance < static_cast<float>(map.reach + openWater - 4);
        const float rise = Wave(5, cell, 2.1f);
        if (!map.ownSea || !hasRoom || rise < skerryRarity) return Terrain::Sea;
        return Wave(6, cell, 1.3f) > 0.45f ? Terrain::Woods : Terrain::Rocks;
    }

    Terrain Wilderness(const Outside& cell) const {
        const float climb = Ramp(0, 4, cell.distance) * cell.behind * 0.22f;
        const float height = Ramp(0.05f, 0.95f, Wave(7, cell, 2.8f)) * 0.85f + climb;
        // Five steps of height, so 0.5 picks entry 2. The clamp is needed because the climb is
        // negative in front of the map and can lift the height past 1 behind it.
        const Terrain terrain = palette.wilderness[static_cast<std::size_t>(std::clamp(height * 5, 0.f, 4.f))];
        if (terrain == Terrain::Mountains && cell.behind < 0) return Terrain::Rocks;
        return Wave(8, cell, 0.9f) > 0.88f ? Terrain::Rocks : terrain;
    }

    const LandMap& map;
    const Palette& palette;
};

bool IsCrossing(const Raster<Terrain>& cells, int x, int y) {
    const auto isDry = [](Terrain cell) { return cell != Terrain::River && cell != Terrain::Bridge && !IsSea(cell); };
    const auto flows = [&](int east, int north) {
        // One offset is 0, so swapping the two turns the direction by a right angle, from along
        // the river to its banks.
        return cells(x + east, y + north) == Terrain::River && cells(x - east, y - north) == Terrain::River &&
               isDry(cells(x + north, y + east)) && isDry(cells(x - north, y - east));
    };
    return cells(x, y) == Terrain::Field && (flows(0, 1) || flows(1, 0));
}

}  // namespace

Raster<Terrain> WithSurroundings(const LandMap& map) {
    const int border = std::max(map.reach, 4) + openWater;
    const Country country(map);
    Raster<Terrain> cells(map.cells.Width() + 2 * border, map.cells.Height() + 2 * border);
    cells.Fill([&](int x, int y) {
        const Terrain terrain = country.At(x - border, y - border);
        // A field in the margin would look as if it could be built on.
        const int column = x - border - map.margin, row = y - border - map.margin;
        // Both ends count, so a board of 8 columns keeps its fields in nine.
        const bool onBoard = column >= 0 && column <= map.Columns() && row >= 0 && row <= map.Rows();
        return terrain == Terrain::Field && !onBoard ? Terrain::Scrub : terrain;
    });
    // Needs the finished raster, since it looks at neighbours on all four sides. A new bridge no
    // longer counts as dry, so of two crossings side by side only the first one visited becomes a
    // bridge.
    cells.ForEach([&](int x, int y) {
        if (IsCrossing(cells, x, y)) cells(x, y) = Terrain::Bridge;
    });
    return cells;
}

}  // namespace Corvane::Content
