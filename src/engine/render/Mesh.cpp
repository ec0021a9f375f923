/*
 * Copies geometry into the mesh and keeps the derived values in step: bounds from the vertices,
 * highestIndex from the triangles. A completed change ends in Touch(). Normals do not follow by
 * themselves, so RecalculateNormals belongs after both the vertices and the triangles are set.
 */
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// Handing a mesh its own data back is harmless.
template <class T> void Assign(std::vector<T>& target, std::span<const T> source) {
    // vector::assign must not read from its own storage, so here the length alone is adjusted.
    if (source.data() == target.data())
        target.resize(source.size());
    else
        target.assign(source.begin(), source.end());
}

}  // namespace

void Mesh::SetVertices(std::span<const Vec3> positions) {
    Assign(vertices, positions);
    bounds = {};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    Touch();
}

void Mesh::SetTriangles(std::span<const Index> indices) {
    // Drops an incomplete last triangle: of 8 indices, 6 stay. RecalculateNormals relies on this
    // when it reads three at a time.
    Assign(triangles, indices.first(indices.size() - indices.size() % 3));
    // Kept so that IsDrawable need not scan the indices.
    highestIndex = triangles.empty() ? 0 : std::ranges::max(triangles);
    Touch();
}

void Mesh::SetNormals(std::span<const Vec3> directions) {
    Assign(normals, directions);
    Touch();
}

void Mesh::SetUvs(std::span<const Vec2> coordinates) {
    Assign(uvs, coordinates);
    Touch();
}

void Mesh::SetColors(std::span<const Color32> vertexColors) {
    Assign(colors, vertexColors);
    Touch();
}

void Mesh::Fill(Color32 color) {
    colors.assign(vertices.size(), color);
    Touch();
}

void Mesh::RecalculateNormals() {
    if (!IsDrawable()) return;
    normals.assign(vertices.size(), Vec3{});
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Index a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Left unnormalized: its length is twice the triangle's area, so large faces weigh more in
        // the average.
        const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const Index corner : {a, b, c}) normals[corner] += face;
    }
    // The faces of a model can be far too small for Normalized's idea of "no direction".
    for (Vec3& normal : normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : axisUp;
    Touch();
}

}  // namespace Engine
