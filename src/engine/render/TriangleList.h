#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"
#include "engine/render/Forward.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// Flat, unlit, blended triangles that are drawn in the order they were added, whichever way they face: the interface
// over the screen (in screen pixels from the lower left), or text and pictures in the world.
class TriangleList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;
    };

    // A run of triangles that costs one draw call.
    struct Batch {
        TexturePtr texture;
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // Keeps its memory, so a list that is refilled in every frame stops allocating.
    void Clear();

    // Both hold for what is added from now on. No texture is plain white; clipping works on the screen only.
    void SetTexture(const TexturePtr& newTexture) { texture = newTexture; }
    void SetClip(const std::optional<Rect>& newClip) { clip = newClip; }

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);  // In order around the edge.
    void AddRect(const Rect& area, const Rect& uv, Color32 color);
    void Add(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    TexturePtr texture;
    std::optional<Rect> clip;
};

}  // namespace Engine
