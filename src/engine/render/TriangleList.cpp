/*
 * Collects shapes in one vertex array and one index array, and cuts the indices into batches.
 * Triangles, quads and rectangles all end in Add, which opens a batch only when the texture or
 * clip differs from the last batch's, so neighbours with equal state share one.
 */
#include "engine/render/TriangleList.h"

#include <array>

namespace Engine {

void TriangleList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    texture.reset();
    clip.reset();
}

void TriangleList::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    Add(std::array{a, b, c}, std::array{0u, 1u, 2u});
}

void TriangleList::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    Add(std::array{a, b, c, d}, std::array{0u, 1u, 2u, 0u, 2u, 3u});
}

void TriangleList::AddRect(const Rect& area, const Rect& uv, Color32 color) {
    AddQuad({{area.min, 0}, uv.min, color}, {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color},
            {{area.max, 0}, uv.max, color}, {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color});
}

void TriangleList::Add(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) {
    if (newIndices.empty()) return;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, std::uint32_t(indices.size())});
    batches.back().indexCount += newIndices.size();

    // Taken before the insert, because incoming indices count from the caller's own first vertex:
    // with 4 vertices stored, 0, 1, 2 become 4, 5, 6.
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const std::uint32_t index : newIndices) indices.push_back(first + index);
}

}  // namespace Engine
