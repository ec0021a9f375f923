/*
 * Turns facets into a mesh and delays that work until a renderer is first submitted. Attach stores
 * a function that yields the mesh, the first Submit runs it and fills the MeshFilter, and later
 * calls go straight on to MeshRenderer.
 */
#include "content/models/Baking.h"

#include "engine/render/Mesh.h"
#include "engine/scene/PerRun.h"

#include <numeric>

namespace Corvane::Content {

using namespace Engine;

MeshPtr Bake(const ModelBuilder& model) {
    std::vector<Vec3> positions, normals;
    std::vector<Color32> colors;
    for (const Facet& facet : model.Facets()) {
        positions.insert(positions.end(), std::begin(facet.corners), std::end(facet.corners));
        colors.insert(colors.end(), std::begin(facet.colors), std::end(facet.colors));
        // All three corners get the facet's own normal, which keeps the edges hard.
        normals.insert(normals.end(), 3, facet.Normal());
    }
    std::vector<Mesh::Index> indices(positions.size());
    // Facets share no vertices, so the indices just count up: two facets give 0 to 5.
    std::iota(indices.begin(), indices.end(), 0);

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetColors(colors);
    mesh->SetTriangles(indices);
    return mesh;
}

MaterialPtr PaintedMaterial() {
    struct Painted {
        MaterialPtr material = Material::Lit();
    };
    return PerRun<Painted>().material;
}

LazyMeshRenderer& LazyMeshRenderer::Attach(SceneObject& object, Source source, MaterialPtr material) {
    // Submit uses the filter without a check, so it must be there first.
    object.GetOrAddComponent<MeshFilter>();
    auto& renderer = object.AddComponent<LazyMeshRenderer>();
    renderer.source = std::move(source);
    renderer.sharedMaterial = std::move(material);
    return renderer;
}

void LazyMeshRenderer::Submit(DrawList& list) {
    // The exchange empties source before the call, so the mesh is built only once.
    if (source) GetComponent<MeshFilter>()->sharedMesh = std::exchange(source, {})();
    MeshRenderer::Submit(list);
}

}  // namespace Corvane::Content
