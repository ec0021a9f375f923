#pragma once

#include "engine/math/Vector.h"
#include "framework/Point.h"
#include "messages/Forward.h"

#include <string>
#include <vector>

namespace Corvane {

// The geometry of a level's board, and which of its cells are taken. Three kinds of coordinates meet here:
//   real     the cell of an entity, from (0, 0) to (columns, rows) with both ends included;
//   virtual  a point of the circuit's lattice, which has a few steps between the points of two cells;
//   world    the board lies flat around the origin, with real x along X and real y along Z.
class Grid {
public:
    static constexpr int sectionPaddingWidth = 1;
    static constexpr int sectionPaddingHeight = 1;

    Grid() = default;
    Grid(int cols, int rowCount, int width, int height, int subDivCol, int subDivRow)
        : columns(cols), rows(rowCount), cellWidth(width), cellHeight(height), subDivColumns(subDivCol),
          subDivRows(subDivRow) {}

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    int CellWidth() const { return cellWidth; }
    int CellHeight() const { return cellHeight; }
    int SubDivColumns() const { return subDivColumns; }
    int SubDivRows() const { return subDivRows; }
    static int SectionPaddingWidth() { return sectionPaddingWidth; }
    static int SectionPaddingHeight() { return sectionPaddingHeight; }
    int Width() const { return columns * cellWidth; }
    int Height() const { return rows * cellHeight; }
    const std::vector<Point>& Excludes() const { return excludes; }
    int NumExcludes() const { return static_cast<int>(excludes.size()); }

    bool PointWithinGrid(Point coord) const;
    bool CoordIsFree(Point coord) const;
    bool CoordIsOccupied(Point coord) const { return !CoordIsFree(coord); }
    void OccupyCoord(Point coord);
    void FreeCoord(Point coord);

    // World positions come out at height 0.
    Vec3 ConvertRealCoordToWorldSpace(float x, float y) const;
    Vec3 ConvertRealCoordToWorldSpace(Point coord) const;
    Point ConvertRealCoordToVirtual(Point coord) const;
    Point ConvertRealCoordToVirtual(float x, float y) const { return ConvertRealCoordToVirtual(Point(x, y)); }
    // Not limited to the board.
    Point ConvertWorldSpaceToReal(float x, float z) const { return {GetCol(x), GetRow(z)}; }
    int GetCol(float x) const;
    int GetRow(float z) const;
    // The nearest whole position on the board.
    Vec3 SnapWorldSpaceToGrid(float x, float z) const;

    // The column and row of a world position before rounding.
    float OffsetLocalX(float x) const;
    float OffsetLocalY(float z) const;
    static float PivotX() { return -0.5f; }
    static float PivotY() { return -0.5f; }

    int VirtualColumns() const { return subDivColumns * (columns + 1) + columns * sectionPaddingWidth; }
    int VirtualRows() const { return subDivRows * (rows + 1) + rows * sectionPaddingHeight; }
    float VirtualColSize() const { return static_cast<float>(cellWidth) / static_cast<float>(subDivColumns); }
    float VirtualRowSize() const { return static_cast<float>(cellHeight) / static_cast<float>(subDivRows); }
    float VirtualWidth() const { return VirtualColSize() * static_cast<float>(VirtualColumns()); }
    float VirtualHeight() const { return VirtualRowSize() * static_cast<float>(VirtualRows()); }
    Vec3 ConvertVirtualCoordToWorldSpace(float col, float row) const;
    Point ConvertWorldSpaceToVirtual(float x, float z) const;

    // Compares the geometry, not what is taken.
    bool operator==(const Grid& other) const;
    std::string ToString() const;

    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int subDivColumns = 0;
    int subDivRows = 0;
    std::vector<Point> excludes;  // The level's obstacles and, during play, the footprints of its entities.
};

template <class Fields> void Describe(Fields& fields, Grid& grid) {
    fields("columns", grid.columns);
    fields("rows", grid.rows);
    fields("cellWidth", grid.cellWidth);
    fields("cellHeight", grid.cellHeight);
    fields("subDivColumns", grid.subDivColumns);
    fields("subDivRows", grid.subDivRows);
    fields("excludes", grid.excludes);
}

}  // namespace Corvane
