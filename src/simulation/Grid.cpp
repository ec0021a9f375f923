/*
 * Converts between cells, lattice points and world positions, and keeps the list of taken cells.
 * The real conversions treat columns and rows alike: each builds an Axis from the grid's current
 * fields, asks it for one number and drops it, so nothing is cached that a changed grid could
 * outdate. The lattice has its own step and extent and is computed apart from Axis.
 */
#include "simulation/Grid.h"

#include <algorithm>
#include <fmt/core.h>

namespace Corvane {
namespace {

// The board along one of its two axes.
struct Axis {
    Axis(int cellCount, int size)
        : odd(cellCount % 2 != 0), cells(static_cast<float>(cellCount)), cellSize(static_cast<float>(size)),
          length(static_cast<float>(cellCount * size)) {}

    // Puts the middle of the axis at 0: with 10 cells of size 10, cell 0 lies at -50 and cell 10
    // at 50. ToCells is the inverse and divides by the length, which must not be zero.
    float ToWorld(float cell) const { return cellSize * cell - length * 0.5f; }
    float ToCells(float position) const { return cells * ((length * 0.5f + position) / length); }
    // With 10 cells of size 10, position 13 is 6.3 cells along and rounds to 6. With 9 such cells
    // it is 5.8 along, and the odd count takes the floor, 5.
    int CellAt(float position) const { return odd ? FloorToInt(ToCells(position)) : RoundToInt(ToCells(position)); }
    float Snap(float position) const {
        // The clamp can leave half a unit, which the truncation drops towards the middle: with 9
        // cells of size 5, position 23 rounds to 25, is clamped to 22.5 and ends at 22.
        return std::trunc(Clamp(Round(position / cellSize) * cellSize, -length * 0.5f, length * 0.5f));
    }

    bool odd;
    float cells;
    float cellSize;
    float length;
};

Axis Across(const Grid& grid) {
    return {grid.columns, grid.cellWidth};
}

Axis Up(const Grid& grid) {
    return {grid.rows, grid.cellHeight};
}

}  // namespace

bool Grid::PointWithinGrid(Point coord) const {
    return coord.x >= 0 && coord.x <= columns && coord.y >= 0 && coord.y <= rows;
}

bool Grid::CoordIsFree(Point coord) const {
    // A cell off the board is not free, so CoordIsOccupied holds for it.
    return PointWithinGrid(coord) && std::ranges::find(excludes, coord) == excludes.end();
}

void Grid::OccupyCoord(Point coord) {
    // Adding a cell once only lets FreeCoord release it by erasing a single entry.
    if (std::ranges::find(excludes, coord) == excludes.end()) excludes.push_back(coord);
}

void Grid::FreeCoord(Point coord) {
    if (const auto found = std::ranges::find(excludes, coord); found != excludes.end()) excludes.erase(found);
}

Vec3 Grid::ConvertRealCoordToWorldSpace(float x, float y) const {
    return {Across(*this).ToWorld(x), 0, Up(*this).ToWorld(y)};
}

Vec3 Grid::ConvertRealCoordToWorldSpace(Point coord) const {
    return ConvertRealCoordToWorldSpace(static_cast<float>(coord.x), static_cast<float>(coord.y));
}

Point Grid::ConvertRealCoordToVirtual(Point coord) const {
    // With 3 subdivisions and a padding of 1 the step is 4, so cell (2, 1) becomes (8, 4).
    return {coord.x * (subDivColumns + sectionPaddingWidth), coord.y * (subDivRows + sectionPaddingHeight)};
}

int Grid::GetCol(float x) const {
    return Across(*this).CellAt(x);
}

int Grid::GetRow(float z) const {
    return Up(*this).CellAt(z);
}

Vec3 Grid::SnapWorldSpaceToGrid(float x, float z) const {
    return {Across(*this).Snap(x), 0, Up(*this).Snap(z)};
}

float Grid::OffsetLocalX(float x) const {
    return Across(*this).ToCells(x);
}

float Grid::OffsetLocalY(float z) const {
    return Up(*this).ToCells(z);
}

Vec3 Grid::ConvertVirtualCoordToWorldSpace(float col, float row) const {
    return {col * VirtualColSize() - VirtualWidth() * 0.5f, 0, row * VirtualRowSize() - VirtualHeight() * 0.5f};
}

Point Grid::ConvertWorldSpaceToVirtual(float x, float z) const {
    // Goes by way of the cell, so the result is the lattice point of a whole cell and not one
    // between two.
    return ConvertRealCoordToVirtual(ConvertWorldSpaceToReal(x, z));
}

bool Grid::operator==(const Grid& other) const {
    return columns == other.columns && rows == other.rows && cellWidth == other.cellWidth &&
           cellHeight == other.cellHeight && subDivColumns == other.subDivColumns && subDivRows == other.subDivRows;
}

std::string Grid::ToString() const {
    return fmt::format("Grid {{ columns:{} rows:{} cellWidth:{} cellHeight:{} subDivCols:{} subDivRows:{} "
                       "sectionPaddingWidth:{} sectionPaddingHeight:{}}}",
                       columns, rows, cellWidth, cellHeight, subDivColumns, subDivRows, sectionPaddingWidth,
                       sectionPaddingHeight);
}

}  // namespace Corvane
