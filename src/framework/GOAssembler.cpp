/*
 * Sets up scene objects through chained calls and searches their descendants. Each setter changes
 * the wrapped object at once and returns the builder, so calls take effect in the order written.
 * Mesh, material and collider setters add the component they need when it is missing.
 */
#include "framework/GOAssembler.h"

#include "engine/physics/BoxCollider.h"

namespace PlexaGames {

using namespace Engine;

GOAssembler::GOAssembler() : current(SceneObject::Create("New Object")) {}

GOAssembler GOAssembler::Instantiate(const Template& recipe) {
    return GOAssembler(SceneObject::Instantiate(recipe));
}

GOAssembler& GOAssembler::SetName(std::string name) {
    current->name = std::move(name);
    return *this;
}

GOAssembler& GOAssembler::SetLayer(std::string_view name) {
    current->layer = Layers::NameToLayer(name);
    return *this;
}

GOAssembler& GOAssembler::SetParent(SceneObject* parent, bool worldPositionStays) {
    current->SetParent(parent, worldPositionStays);
    return *this;
}

GOAssembler& GOAssembler::SetActive(bool active) {
    current->SetActive(active);
    return *this;
}

GOAssembler& GOAssembler::SetMesh(MeshPtr mesh) {
    // Reuses a filter that is already there, so a second call replaces the mesh instead of adding
    // another component.
    GetAddComponent<MeshFilter>().sharedMesh = std::move(mesh);
    return *this;
}

GOAssembler& GOAssembler::SetMaterial(MaterialPtr material, bool receiveShadows, ShadowCastingMode castShadow) {
    auto& renderer = GetAddComponent<MeshRenderer>();
    renderer.sharedMaterial = std::move(material);
    renderer.receiveShadows = receiveShadows;
    renderer.shadowCastingMode = castShadow;
    return *this;
}

GOAssembler& GOAssembler::SetScale(Vec3 scale) {
    current->SetLocalScale(scale);
    return *this;
}

// A local position counts from the parent, so with `local` set the object should already have the
// parent it is meant for.
GOAssembler& GOAssembler::SetPosition(Vec3 position, bool local) {
    local ? current->SetLocalPosition(position) : current->SetPosition(position);
    return *this;
}

GOAssembler& GOAssembler::SetRotation(Quat rotation, bool local) {
    local ? current->SetLocalRotation(rotation) : current->SetRotation(rotation);
    return *this;
}

GOAssembler& GOAssembler::SetRotation(float x, float y, float z, bool local) {
    return SetRotation(Euler(x, y, z), local);
}

GOAssembler& GOAssembler::SetBoxCollider(Vec3 size, Vec3 center) {
    auto& box = GetAddComponent<BoxCollider>();
    box.size = size;
    box.center = center;
    return *this;
}

// Destroys the object itself, not just the builder's hold on it. A second call, or one after the
// object was destroyed elsewhere, does nothing.
void GOAssembler::Dispose() {
    if (current) current->Destroy();
    current = nullptr;
}

void GO::FindAllChildren(const SceneObject& parent, Objects& children,
                         const std::function<bool(SceneObject&)>& validator) {
    for (SceneObject* child : parent.Children()) {
        // An empty validator accepts every child. The list is appended to and not cleared, so
        // results of several searches can be gathered in one.
        if (!validator || validator(*child)) children.push_back(child);
        // Descends even below a rejected child. For children A, holding A1, and B, a validator
        // that refuses only A still yields A1 and B.
        FindAllChildren(*child, children, validator);
    }
}

GO::Objects GO::FindChildren(const SceneObject& parent, std::string_view objectName) {
    // Filters a copy, which leaves the parent's own list untouched. Only direct children are
    // considered, the name must match exactly, and no match gives an empty list.
    Objects named = parent.Children();
    std::erase_if(named, [&](const SceneObject* child) { return child->name != objectName; });
    return named;
}

}  // namespace PlexaGames
