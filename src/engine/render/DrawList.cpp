/*
 * Turns a camera's view, its lighting and a set of renderers into draw calls. Build clears what
 * the last run left, then has the renderers submit themselves through AddMesh and AddTriangles,
 * which cull and record items, sort keys and shadow casters. Only when all are in can the shadow
 * pass be fitted around the collected bounds and the visible items be sorted and emitted. Sort
 * keys refer to items by index, so the items stay in the order of submission.
 */
#include "engine/render/DrawList.h"

#include "engine/platform/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/Faults.h"

namespace Engine {
namespace {

void Include(Bounds& bounds, const Bounds& box) {
    bounds.Include(box.min);
    bounds.Include(box.max);
}

// Merged meshes share a number, so that they end up next to each other.
std::uint64_t BatchNumber(const Mesh& mesh) {
    return CallList::IsMerged(mesh) ? 0 : mesh.serial.Number();
}

// A negative determinant means that the matrix turns triangles inside out: a scale of (-1, 1, 1)
// does, while (-1, -1, 1) does not, as two flips cancel out.
bool IsMirrored(const Mat4& matrix) {
    return glm::determinant(glm::mat3{matrix}) < 0;
}

}  // namespace

void DrawList::Build(const View& newView, const Lighting& newLighting, std::span<Renderer* const> renderers) {
    view = newView;
    lighting = newLighting;
    lighting.sunDirection = Normalized(lighting.sunDirection);
    viewProjection = view.ViewProjection();
    // Must be set before the renderers submit, since Sees tests against it.
    frustum = Frustum(viewProjection);
    seconds = Time::Now();
    items.clear();
    heldTextures.clear();
    order.clear();
    casters.clear();
    aroundCasters = aroundReceivers = {};
    calls.Clear();

    for (Renderer* renderer : renderers)
        if (view.cullingMask & LayerBit(renderer->Object().layer)) Guarded([&] { renderer->Submit(*this); });
    EmitShadowCalls();
    EmitVisibleCalls();
}

void DrawList::AddMesh(const MeshRenderer& renderer, const Mesh& mesh) {
    if (!mesh.IsDrawable()) return;
    const Material& material = *renderer.sharedMaterial;
    const Mat4& matrix = renderer.Object().WorldMatrix();
    const Bounds box = Transformed(mesh.GetBounds(), matrix);
    const bool isBackdrop = material.shading == Shading::Gradient;
    const bool isOpaque = material.blend == Blend::Opaque;
    const bool doubleSided = material.doubleSided || IsMirrored(matrix);

    const ShadowCastingMode casting = renderer.shadowCastingMode;
    if (casting != ShadowCastingMode::Off && isOpaque && !isBackdrop) {
        // Recorded before the view test, as something out of sight can still throw its shadow into
        // the picture.
        casters.push_back({&renderer, &mesh, box, doubleSided || casting == ShadowCastingMode::TwoSided});
        Include(aroundCasters, box);
    }
    // A backdrop lies so close to the far plane that rounding could put it outside.
    if (casting == ShadowCastingMode::ShadowsOnly || !(isBackdrop || Sees(box))) return;

    Surface surface = Surface::Of(material, renderer.overrides);
    // Tested with the overrides worked in, so a renderer can fade its blended surface out
    // completely and be left out; opaque surfaces are not dropped for their alpha.
    if (!isOpaque && surface.main.a <= 0) return;
    surface.doubleSided = doubleSided;
    surface.receivesShadows = renderer.receiveShadows && surface.IsLit();
    if (surface.receivesShadows) Include(aroundReceivers, box);

    // Within one draw order and sorting order, opaque items all get the same nearness, which
    // leaves material and mesh to group them for batching, while blended ones go from far to near.
    // The index is taken before the push below, so it is that of the new item.
    order.push_back({material.drawOrder, renderer.sortingOrder, isOpaque ? -infinity : NearnessOf(box),
                     material.serial.Number(), BatchNumber(mesh), renderer.serial.Number(), items.size()});
    items.push_back({surface, matrix, &mesh});
}

void DrawList::AddTriangles(const Renderer& renderer, const TriangleList& triangles, const Mat4& matrix,
                            const Material* material) {
    Bounds local;
    for (const auto& vertex : triangles.Vertices()) local.Include(vertex.position);
    const Bounds box = Transformed(local, matrix);
    if (!Sees(box)) return;

    Surface surface = Surface::Flat();
    if (material) {
        surface.blend = material->blend;
        surface.depthTest = material->depthTest;
    }
    order.push_back({.drawOrder = material ? material->drawOrder : DrawOrder::transparent,
                     .sortingOrder = renderer.sortingOrder,
                     .nearness = NearnessOf(box),
                     .renderer = renderer.serial.Number(),
                     .item = items.size()});
    items.push_back({surface, matrix, nullptr, &triangles});
}

float DrawList::NearnessOf(const Bounds& box) const {
    // Minus the distance along the view direction: a centre 10 ahead gives -10, one 3 ahead gives
    // -3, so ascending order draws the farther one first.
    return glm::dot(view.position - box.Center(), view.Forward());
}

void DrawList::EmitShadowCalls() {
    if (lighting.shadowStrength <= 0) return;
    const auto fit = ShadowFit::For(view, lighting.sunDirection, aroundReceivers, aroundCasters);
    if (!fit) return;
    shadow = *fit;

    const Frustum sunlit(shadow.viewProjection);
    std::erase_if(casters, [&](const Caster& caster) { return !sunlit.Touches(caster.box); });
    // Puts casters with equal surface and mesh side by side, since a call can only be extended
    // while it is the last.
    std::ranges::sort(casters, {},
                      [](const Caster& caster) { return std::pair(caster.doubleSided, BatchNumber(*caster.mesh)); });
    for (const Caster& caster : casters)
        calls.AddMesh(calls.shadow, {.doubleSided = caster.doubleSided}, *caster.mesh,
                      caster.renderer->Object().WorldMatrix());
}

void DrawList::EmitVisibleCalls() {
    std::ranges::sort(order, std::less<>());
    for (const SortKey& key : order) {
        const Item& item = items[key.item];
        if (item.mesh)
            calls.AddMesh(calls.visible, item.surface, *item.mesh, item.matrix);
        else
            EmitTriangles(item);
    }
}

void DrawList::EmitTriangles(const Item& item) {
    Surface surface = item.surface;
    for (const auto& batch : item.triangles->Batches()) {
        // The surface holds a bare pointer. The shared pointer kept here keeps the texture alive,
        // and growth of the list does not move the texture itself.
        surface.texture = heldTextures.emplace_back(batch.texture).get();
        const auto indices = item.triangles->Indices().subspan(batch.firstIndex, batch.indexCount);
        // The vertices follow only after the loop, so this is the index of the item's first vertex
        // for each of its batches.
        calls.AddTriangles(calls.visible, surface, indices, calls.vertices.size());
    }
    for (const auto& vertex : item.triangles->Vertices())
        calls.vertices.push_back({Vec3{item.matrix * Vec4{vertex.position, 1}}, {}, vertex.uv, vertex.color});
}

DrawCounts DrawList::Counts() const {
    DrawCounts counts;
    for (const auto* pass : {&calls.shadow, &calls.visible}) {
        counts.drawCalls += int(pass->size());
        // 36 indices at 5 places make 12 * 5 = 60 triangles.
        for (const DrawCall& call : *pass) counts.triangles += int(call.indexCount / 3 * call.matrixCount);
    }
    return counts;
}

}  // namespace Engine
