#pragma once

#include "engine/math/Color32.h"
#include "engine/render/Material.h"

#include <span>
#include <vector>

namespace Engine {

// A material with a renderer's overrides worked in. Things with equal surfaces can share a draw call.
struct Surface {
    Shading shading = Shading::Unlit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    bool receivesShadows = false;
    Color main = Color::White();
    Color second = Color::White();
    Color emission = Color::Black();
    const Texture* texture = nullptr;
    Vec2 uvScale{1};
    Vec2 uvOffset;

    // That of sprites, text and the interface.
    static Surface Flat() { return {.blend = Blend::Alpha, .doubleSided = true}; }
    static Surface Of(const Material& material, const PropertyBlock& overrides = {});

    bool IsLit() const { return shading == Shading::Lit || shading == Shading::Water; }
    bool operator==(const Surface&) const = default;
};

struct DrawVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};

void AppendVertices(std::vector<DrawVertex>& vertices, const Mesh& mesh, const Mat4& matrix);

// One order to the graphics device: a mesh at several places, or a run of the frame's merged triangles.
struct DrawCall {
    Surface surface;
    const Mesh* mesh = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstMatrix = 0;
    std::uint32_t matrixCount = 1;
};

// A camera's draw calls and what they point into.
struct CallList {
    std::vector<DrawCall> shadow;
    std::vector<DrawCall> visible;
    std::vector<DrawVertex> vertices;  // Merged, in world space.
    std::vector<std::uint32_t> indices;
    std::vector<Mat4> matrices;  // The first is the identity, for the merged triangles.

    void Clear();

    // Both extend the last of `calls` where they can.
    void AddMesh(std::vector<DrawCall>& calls, const Surface& surface, const Mesh& mesh, const Mat4& matrix);
    void AddTriangles(std::vector<DrawCall>& calls, const Surface& surface, std::span<const std::uint32_t> triangles,
                      std::uint32_t firstVertex);

    // Small and changing meshes are merged; others are kept on the device and repeated there.
    static bool IsMerged(const Mesh& mesh);
};

}  // namespace Engine
