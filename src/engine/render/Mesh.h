#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"
#include "engine/render/Forward.h"
#include "engine/render/Serial.h"
#include "engine/render/Uploadable.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Triangles, clockwise seen from the front. Only positions and indices are needed: a vertex without a normal faces up,
// one without a colour is white. The setters copy into memory the mesh already has, so changing it allocates nothing.
class Mesh : public Uploadable {
public:
    using Index = std::uint32_t;

    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Index>& Triangles() const { return triangles; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<Color32>& Colors() const { return colors; }
    const Bounds& GetBounds() const { return bounds; }  // Follows the vertices.

    void SetVertices(std::span<const Vec3> positions);
    void SetTriangles(std::span<const Index> indices);
    void SetNormals(std::span<const Vec3> directions);
    void SetUvs(std::span<const Vec2> coordinates);
    void SetColors(std::span<const Color32> vertexColors);
    void Fill(Color32 color);

    // Averages the faces that meet in a vertex; for flat shading give each face vertices of its own.
    void RecalculateNormals();

    // Says that the mesh changes in most frames, so that keeping a copy on the graphics device is not worth it.
    void MarkDynamic() { dynamic = true; }
    bool IsDynamic() const { return dynamic; }

    // False while there is no triangle or an index points past the vertices.
    bool IsDrawable() const { return triangles.size() >= 3 && highestIndex < vertices.size(); }

    std::string name;
    Serial serial;

private:
    std::vector<Vec3> vertices;
    std::vector<Index> triangles;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    Bounds bounds;
    Index highestIndex = 0;
    bool dynamic = false;
};

}  // namespace Engine
