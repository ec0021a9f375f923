#pragma once

#include "content/land/Raster.h"
#include "framework/Point.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Corvane::Content {

enum class Climate { Meadow, Autumn, Plateau, Winter };

// What covers a cell; the value is its sign in a land file. Only a field can be built on.
enum class Terrain : char {
    Field = '.',
    Sea = '~',
    River = '=',
    Woods = 'T',
    Rocks = 'o',
    Hills = 'n',
    Mountains = '^',
    Scrub = ',',
    Crops = '"',
    Pasture = 's',
    Lighthouse = 'L',
    Boat = 'b',
    Bridge = '+',  // In no file: it is what a field between two stretches of river looks like.
};

constexpr bool IsSea(Terrain terrain) {
    return terrain == Terrain::Sea || terrain == Terrain::Boat;
}

struct LandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A land as its file describes it; docs/lands.md has the format.
struct LandMap {
    Climate world = Climate::Meadow;
    std::uint32_t seed = 1;
    int margin = 0;      // Cells drawn on every side that lie outside the board.
    int reach = 5;       // About how far land that touches the map's edge runs on beyond it.
    bool ownSea = true;  // False for one of several islands: it then has no open sea or skerries around it.
    Raster<Terrain> cells;

    // Throws LandError, naming the line at fault.
    static LandMap Parse(std::string_view text);

    // The size of the grid that a level on this land must have.
    int Columns() const { return cells.Width() - 1 - 2 * margin; }
    int Rows() const { return cells.Height() - 1 - 2 * margin; }
    Terrain At(int column, int row) const { return cells(column + margin, row + margin); }

    // The board cells that cannot be built on, row by row from the south: a level's "excludes".
    std::vector<Point> BlockedCells() const;
};

}  // namespace Corvane::Content
