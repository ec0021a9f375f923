/*
 * Connects an object's MeshFilter and material to the draw list, looking the filter up on first
 * need and keeping it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {

MeshRenderer& MeshRenderer::Attach(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    object.GetOrAddComponent<MeshFilter>().sharedMesh = std::move(mesh);
    auto& renderer = object.GetOrAddComponent<MeshRenderer>();
    renderer.sharedMaterial = std::move(material);
    return renderer;
}

Material& MeshRenderer::OwnMaterial() {
    // Also true when sharedMaterial was replaced since the last call, so the new one gets copied
    // too. Afterwards both pointers are equal, and further calls return the same copy.
    if (!ownMaterial || ownMaterial != sharedMaterial)
        ownMaterial = sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : Material::Lit();
    return *ownMaterial;
}

void MeshRenderer::Submit(DrawList& list) {
    if (!filter) filter = GetComponent<MeshFilter>();
    if (filter && filter->sharedMesh && sharedMaterial) list.AddMesh(*this, *filter->sharedMesh);
}

}  // namespace Engine
