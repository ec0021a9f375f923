#pragma once

#include "content/land/Palette.h"
#include "engine/math/Vector.h"

namespace Corvane::Content {

using Engine::Lerp;
using Engine::Vec3;
using Layer = Raster<float>;

constexpr float riverLevel = -0.16f;

// The shape of a land, on a lattice of nodes half a cell apart: node (2x, 2y) is the middle of cell (x, y).
// Outlines are kept as signed distances in cells, positive inside, so that they can be cut at any angle instead
// of following the cells.
class Relief {
public:
    explicit Relief(const LandMap& map);

    Vec3 CellCentre(int x, int y) const { return Flat(2 * x, 2 * y); }
    Vec3 Flat(int nodeX, int nodeY) const;
    float Sample(const Layer& layer, Vec3 point) const;
    Terrain TerrainAt(Vec3 point) const;
    // The point on the turf above or below the given one.
    Vec3 OnGround(Vec3 point) const { return {point.x, Sample(height, point), point.z}; }
    // Noise that differs by land and by `layer`, with features about `length` cells across.
    float Wave(std::uint32_t layer, Vec3 point, float length) const;

    const Palette& palette;
    const std::uint32_t seed;
    const Raster<Terrain> cells;

    Layer coast;      // Land and rivers against the sea.
    Layer banks;      // Everything against the rivers.
    Layer turf;       // Dry land against all water.
    Layer beach;      // The coast with its sand or ice.
    Layer fromField;  // Distance to the nearest buildable ground.
    Layer inRange;    // Distance to the nearest ground that is no mountain.
    Layer height;
    Raster<Vec3> nodes;  // Where each node lies; off the fields they are shaken out of line.

private:
    template <class Test> Layer Cover(Test test) const;
    Layer Outline(const Layer& cover, std::uint32_t noiseLayer) const;
    Layer BesideRivers() const;
    void ShapeShores();
    void RaiseHills();
    float ClearView(int nodeX, int nodeY) const;
};

}  // namespace Corvane::Content
