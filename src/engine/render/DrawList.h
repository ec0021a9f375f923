#pragma once

#include "engine/render/DrawCall.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/View.h"

namespace Engine {

// What one camera draws: culled, sorted and batched, ready for any graphics device or for being counted. It points at
// the renderers' meshes and textures, so it is good only until the scene changes. Building it again reuses its memory.
class DrawList {
public:
    void Build(const View& newView, const Lighting& newLighting, std::span<Renderer* const> renderers);

    // For Renderer::Submit.
    const View& GetView() const { return view; }
    bool Sees(const Bounds& box) const { return frustum.Touches(box); }
    void AddMesh(const MeshRenderer& renderer, const Mesh& mesh);
    // The triangles must stay as they are until the list is built. Of a material, only the blend, the draw order and
    // the depth test are used.
    void AddTriangles(const Renderer& renderer, const TriangleList& triangles, const Mat4& matrix,
                      const Material* material = nullptr);

    // For the device.
    const CallList& Calls() const { return calls; }
    const Mat4& ViewProjection() const { return viewProjection; }
    const Lighting& GetLighting() const { return lighting; }
    const ShadowFit& Shadow() const { return shadow; }
    float Seconds() const { return seconds; }

    // The shadow pass included.
    DrawCounts Counts() const;

private:
    // Items are drawn in ascending order of these.
    struct SortKey {
        int drawOrder = 0;
        int sortingOrder = 0;
        float nearness = 0;
        std::uint64_t material = 0;
        std::uint64_t mesh = 0;
        std::uint64_t renderer = 0;
        std::size_t item = 0;

        auto operator<=>(const SortKey&) const = default;
    };

    struct Item {
        Surface surface;
        Mat4 matrix;
        const Mesh* mesh = nullptr;
        const TriangleList* triangles = nullptr;
    };

    struct Caster {
        const Renderer* renderer;
        const Mesh* mesh;
        Bounds box;
        bool doubleSided;
    };

    float NearnessOf(const Bounds& box) const;
    void EmitShadowCalls();
    void EmitVisibleCalls();
    void EmitTriangles(const Item& item);

    View view;
    Lighting lighting;
    Mat4 viewProjection;
    Frustum frustum;
    float seconds = 0;

    std::vector<Item> items;
    std::vector<TexturePtr> heldTextures;  // A renderer may swap its own for the next camera.
    std::vector<SortKey> order;
    std::vector<Caster> casters;
    Bounds aroundCasters;
    Bounds aroundReceivers;
    ShadowFit shadow;
    CallList calls;
};

}  // namespace Engine
