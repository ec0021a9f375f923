/*
 * Wraps a child object with its renderer and mesh filter, so that a shape is shown, hidden,
 * coloured and sized through one interface. Hiding leaves the mesh in the filter, so it can still
 * be painted.
 */
#include "presentation/power/FlatShape.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ResourceManager.h"
#include "framework/geometry/MeshUtils.h"

namespace Corvane {

// The members are set in the order they are declared: the filter is looked up last, on an object
// that already has its renderer.
FlatShape::FlatShape(std::string name, SceneObject& parent, const char* material)
    : object(parent.AddChild(std::move(name))),
      renderer(MeshRenderer::Attach(object, nullptr, ResourceManager::LoadMaterial(material))),
      filter(*object.GetComponent<MeshFilter>()) {
    renderer.shadowCastingMode = ShadowCastingMode::Off;
    Hide();
}

MeshPtr FlatShape::CreateDisc() {
    constexpr int segments = 20;
    MeshPtr disc = MeshUtils::CreateCircle(1, segments);
    disc->name = "Disc";
    disc->MarkDynamic();
    return disc;
}

void FlatShape::Show(MeshPtr mesh) {
    filter.sharedMesh = std::move(mesh);
    object.SetActive(true);
}

void FlatShape::Hide() {
    object.SetActive(false);
}

void FlatShape::Paint(Color32 color) {
    Mesh* mesh = GetMesh();
    // Only the first vertex is compared, which relies on a mesh having one colour throughout. The
    // colour belongs to the mesh, so it shows on every shape that shares it.
    if (mesh && (mesh->Colors().empty() || mesh->Colors().front() != color)) MeshUtils::SetVertexColors(*mesh, color);
}

void FlatShape::SetDiameter(float diameter) {
    object.SetLocalScale({diameter, 1, diameter});
}

Mesh* FlatShape::GetMesh() const {
    return filter.sharedMesh.get();
}

}  // namespace Corvane
