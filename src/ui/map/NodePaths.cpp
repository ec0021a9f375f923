/*
 * Colours the power lines of nodes and gates and makes their texture run. An owner calls Init()
 * before SetPaths() or Animate(), as both walk the lists that it fills; without a `linesParent`
 * they stay empty and both do nothing.
 */
#include "ui/map/NodePaths.h"

#include "engine/platform/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "ui/map/NodeButtonBehaviour.h"
#include "ui/map/NodeGateBehaviour.h"

namespace Corvane {
namespace {

// By then the map has read the player's progress.
constexpr float setUpSeconds = 0.1f;

std::optional<Color32> ColorOf(const SceneObject* owner) {
    if (!owner) return {};
    if (const auto* node = owner->GetComponent<NodeButtonBehaviour>()) return node->GetColor();
    if (const auto* gate = owner->GetComponent<NodeGateBehaviour>()) return gate->GetColor();
    return {};
}

}  // namespace

void NodePaths::Init() {
    if (!linesParent) return;
    renderers = linesParent->GetComponentsInChildren<MeshRenderer>();
    meshes = linesParent->GetComponentsInChildren<MeshFilter>();
}

void NodePaths::SetPaths(Color32 color, const MaterialPtr& material) {
    for (MeshRenderer* renderer : renderers) renderer->sharedMaterial = material;
    // The mesh is looked up at each call, because NodePath may have put its own copy into the
    // filter since Init().
    for (const MeshFilter* filter : meshes) filter->sharedMesh->Fill(color);
}

void NodePaths::Animate() const {
    for (const MeshRenderer* renderer : renderers) {
        // Whole turns of the texture are dropped, or the current would stutter after some hours.
        float& offset = renderer->sharedMaterial->mainTextureOffset.x;
        // The remainder keeps its sign, so at a positive speed the offset falls from 0 towards -1
        // and starts again.
        offset = std::fmod(offset - Time::Delta() * speed, 1.0f);
    }
}

Routine NodePath::TakeColor() {
    co_await Seconds(setUpSeconds);
    const SceneObject* lines = Object().Parent();
    const std::optional<Color32> color = ColorOf(lines ? lines->Parent() : nullptr);
    if (!color) co_return;
    MeshPtr& mesh = GetComponent<MeshFilter>()->sharedMesh;
    // Copied before the fill, which would otherwise recolour each path that shares the mesh.
    mesh = std::make_shared<Mesh>(*mesh);
    mesh->Fill(*color);
}

}  // namespace Corvane
