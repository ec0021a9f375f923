/*
 * Turns meshes into a short list of draw calls. Small or dynamic meshes are transformed here and
 * merged into shared vertices and indices, while others keep their own buffers and add one matrix
 * per copy. Either way a mesh joins the last call if that has an equal surface and is of the same
 * sort, so the order of drawing is kept.
 */
#include "engine/render/DrawCall.h"

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr int mostMergedVertices = 32;

// Meshes may lack normals, texture coordinates or colours; the given default fills in.
template <class T> T At(const std::vector<T>& values, std::size_t index, T missing) {
    return index < values.size() ? values[index] : missing;
}

}  // namespace

Surface Surface::Of(const Material& material, const PropertyBlock& overrides) {
    const auto color = [&](PropertyBlock::Slot slot) {
        return overrides.Has(slot) ? overrides.Get(slot) : material.Get(slot);
    };
    const Color main = color(PropertyBlock::Main);
    // An alpha of 0.5 with a gain of 3 is clamped to 1. The texture is a bare pointer, so its
    // owner must outlive the surface.
    return {.shading = material.shading,
            .blend = material.blend,
            .doubleSided = material.doubleSided,
            .depthTest = material.depthTest,
            .main = main.WithAlpha(Clamp01(main.a * material.alphaGain)),
            .second = color(PropertyBlock::Second),
            .emission = color(PropertyBlock::Emission),
            .texture = material.mainTexture.get(),
            .uvScale = material.mainTextureScale,
            .uvOffset = material.mainTextureOffset};
}

void AppendVertices(std::vector<DrawVertex>& vertices, const Mesh& mesh, const Mat4& matrix) {
    // The cofactors keep a normal upright under uneven scale, even when one axis is flattened to nothing.
    const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]}, origin{matrix[3]};
    // With x stretched to 2, the normal (1, 1, 0) becomes (1, 2, 0), still at right angles to the
    // stretched edge (2, -1, 0). The result isn't of unit length.
    const glm::mat3 turnNormal{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const Vec3 local = mesh.Vertices()[i];
        vertices.push_back({origin + x * local.x + y * local.y + z * local.z,
                            turnNormal * At(mesh.Normals(), i, axisUp), At(mesh.Uvs(), i, Vec2{}),
                            At(mesh.Colors(), i, Color32{})});
    }
}

void CallList::Clear() {
    shadow.clear();
    visible.clear();
    vertices.clear();
    indices.clear();
    // Matrix 0 is the identity, so the first mesh with its own matrix gets number 1.
    matrices.assign(1, Mat4{1});
}

bool CallList::IsMerged(const Mesh& mesh) {
    return mesh.IsDynamic() || mesh.VertexCount() <= mostMergedVertices;
}

void CallList::AddMesh(std::vector<DrawCall>& calls, const Surface& surface, const Mesh& mesh, const Mat4& matrix) {
    if (IsMerged(mesh)) {
        // Must come before the vertices are appended, as their present count is the index of this
        // mesh's first vertex.
        AddTriangles(calls, surface, mesh.Triangles(), vertices.size());
        AppendVertices(vertices, mesh, matrix);
        return;
    }
    // Three copies in a row become one call with a matrixCount of 3. The count assumes
    // neighbouring matrices, and all lists share them, so finish a run in one list before adding
    // to another.
    if (calls.empty() || calls.back().mesh != &mesh || calls.back().surface != surface)
        calls.push_back({surface, &mesh, 0, std::uint32_t(mesh.Triangles().size()), std::uint32_t(matrices.size()), 0});
    ++calls.back().matrixCount;
    matrices.push_back(matrix);
}

void CallList::AddTriangles(std::vector<DrawCall>& calls, const Surface& surface,
                            std::span<const std::uint32_t> triangles, std::uint32_t firstVertex) {
    if (calls.empty() || calls.back().mesh || calls.back().surface != surface)
        calls.push_back({.surface = surface, .firstIndex = std::uint32_t(indices.size())});
    calls.back().indexCount += triangles.size();
    // Triangle 0, 1, 2 of a mesh whose vertices start at 40 becomes 40, 41, 42.
    for (const std::uint32_t index : triangles) indices.push_back(firstVertex + index);
}

}  // namespace Engine
