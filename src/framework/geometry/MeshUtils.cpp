/*
 * Computes vertices, UVs and triangle indices for planes, discs and L-shaped corners, and passes
 * them through MakeMesh, which makes a new mesh of them. Corners take their positions from
 * CornerVertices both at creation and in ScaleCorner, so a corner can be resized without new
 * triangles.
 */
#include "framework/geometry/MeshUtils.h"

#include "engine/render/Mesh.h"

#include <array>

namespace Corvane::Utils {

using namespace Engine;

namespace {

// At this limit a plane has 255 × 255 = 65025 vertices, as each direction has one more vertex than
// segments.
constexpr int maxSegments = 254;

std::vector<Mesh::Index> GridTriangles(Mesh::Index columns, Mesh::Index rows) {
    std::vector<Mesh::Index> triangles;
    for (Mesh::Index row = 0; row < rows; ++row) {
        for (Mesh::Index column = 0; column < columns; ++column) {
            // Vertices are numbered row by row, columns + 1 to a row. With 2 columns the first
            // quad has near 0 and far 3, giving triangles 0, 3, 1 and 3, 4, 1.
            const Mesh::Index near = row * (columns + 1) + column;
            const Mesh::Index far = near + columns + 1;
            triangles.insert(triangles.end(), {near, far, near + 1, far, far + 1, near + 1});
        }
    }
    return triangles;
}

MeshPtr MakeMesh(std::span<const Vec3> vertices, std::span<const Vec2> uvs, std::span<const Mesh::Index> triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(triangles);
    // Has to come last, since normals follow from both the vertices and the triangles.
    mesh->RecalculateNormals();
    return mesh;
}

// The order is fixed, as CreateCorner's indices depend on it. Width and height are outer sizes:
// with width 4, height 3 and thickness 1, X runs from -0.5 to 3.5 and Z from -2.5 to 0.5.
std::array<Vec3, 8> CornerVertices(float width, float height, float thickness) {
    const float half = thickness / 2;
    return {{{-half, 0, half - height},
             {-half, 0, -half},
             {-half, 0, half},
             {half, 0, half},
             {width - half, 0, half},
             {width - half, 0, -half},
             {half, 0, -half},
             {half, 0, half - height}}};
}

}  // namespace

MeshPtr MeshUtils::CreatePlane(float width, float length, int widthSegments, int lengthSegments,
                               Data::Orientation orientation, Vec3 anchor) {
    const int columns = Clamp(widthSegments, 1, maxSegments);
    const int rows = Clamp(lengthSegments, 1, maxSegments);
    const bool horizontal = orientation == Data::Orientation::Horizontal;
    anchor = glm::clamp(anchor, 0.0f, 1.0f);
    // A horizontal plane spends anchor.z on its length and keeps anchor.y as the lift; a vertical
    // one swaps the two. With width 10 and anchor.x 0.5, X runs from -5 to 5.
    const Vec2 origin{anchor.x, horizontal ? anchor.z : anchor.y};

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = uvs.emplace_back(Vec2(column, row) / Vec2(columns, rows));
            const Vec2 flat = (uv - origin) * Vec2{width, length};
            vertices.push_back(horizontal ? Vec3{flat.x, anchor.y, flat.y} : Vec3{flat, anchor.z});
        }
    }
    return MakeMesh(vertices, uvs, GridTriangles(columns, rows));
}

MeshPtr MeshUtils::CreateCircle(float diameter, int segments) {
    std::vector<Vec3> vertices{Vec3{}};
    std::vector<Mesh::Index> triangles;
    for (int segment = 0; segment < segments; ++segment) {
        const float angle = 2 * pi * float(segment) / float(segments);
        vertices.push_back(Vec3{std::sin(angle), 0, std::cos(angle)} * (diameter / 2));
        // Vertex 0 is the centre and the rim starts at 1. The remainder closes the disc: with 4
        // segments the last triangle is 0, 4, 1.
        triangles.insert(triangles.end(), {0, Mesh::Index(segment + 1), Mesh::Index((segment + 1) % segments + 1)});
    }
    return MakeMesh(vertices, {}, triangles);
}

MeshPtr MeshUtils::CreateCorner(float width, float height, float thickness) {
    const float alongWidth = thickness / width;
    const float alongHeight = thickness / height;
    const std::array<Vec2, 8> uvs{{{0, 0},
                                   {0, 1 - alongHeight},
                                   {0, 1},
                                   {alongHeight, 1},
                                   {1, 1},
                                   {1, 1 - alongHeight},
                                   {alongWidth, 1 - alongHeight},
                                   {alongWidth, 0}}};
    // Two triangles each for the arm towards -Z, the square at the bend and the arm towards +X, in
    // that order.
    constexpr std::array<Mesh::Index, 18> triangles{0, 1, 6, 6, 7, 0, 1, 2, 3, 3, 6, 1, 3, 4, 6, 4, 5, 6};
    return MakeMesh(CornerVertices(width, height, thickness), uvs, triangles);
}

void MeshUtils::ScaleCorner(Mesh& corner, float width, float height, float thickness) {
    // Expects a mesh from CreateCorner. Only positions are replaced: the vertex order is the same,
    // so the triangles still fit, and every vertex stays at Y 0.
    corner.SetVertices(CornerVertices(width, height, thickness));
}

void MeshUtils::SetVertexColors(Mesh& mesh, Color32 color) {
    mesh.Fill(color);
}

}  // namespace Corvane::Utils
