#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "framework/Layers.h"

namespace PlexaGames {

// Makes or wraps one scene object and sets it up in one chained expression. The object belongs to its scene, so the
// builder may be dropped at any time. Working on an object that is gone throws.
class GOAssembler {
public:
    template <class T> using Callback = std::function<void(T&)>;

    GOAssembler();
    explicit GOAssembler(Engine::SceneObject& object) : current(object) {}

    static GOAssembler Create() { return {}; }
    static GOAssembler Modify(Engine::SceneObject& object) { return GOAssembler(object); }
    static GOAssembler Instantiate(const Engine::Template& recipe);

    GOAssembler& SetName(std::string name);
    GOAssembler& SetLayer(std::string_view name);
    GOAssembler& SetParent(Engine::SceneObject* parent, bool worldPositionStays = true);
    GOAssembler& SetActive(bool active);
    GOAssembler& SetMesh(Engine::MeshPtr mesh);
    GOAssembler& SetMaterial(Engine::MaterialPtr material, bool receiveShadows = true,
                             Engine::ShadowCastingMode castShadow = Engine::ShadowCastingMode::On);
    GOAssembler& SetScale(Engine::Vec3 scale);
    GOAssembler& SetPosition(Engine::Vec3 position, bool local = false);
    GOAssembler& SetRotation(Engine::Quat rotation, bool local = false);
    GOAssembler& SetRotation(float x, float y, float z, bool local = false);
    GOAssembler& SetBoxCollider(Engine::Vec3 size, Engine::Vec3 center = {});
    // A hint for authoring tools, which the running game has no use for.
    GOAssembler& HideInHierarchy(bool /*hide*/) { return *this; }

    template <class T> GOAssembler& AddComponent(const Callback<T>& callback = {}) {
        T& component = current->AddComponent<T>();
        if (callback) callback(component);
        return *this;
    }
    template <class T> GOAssembler& GetComponent(const std::function<void(T*)>& callback) {
        callback(GetComponent<T>());
        return *this;
    }
    template <class T> GOAssembler& RemoveComponent(const Callback<T>& callback = {}) {
        if (T* component = GetComponent<T>()) {
            if (callback) callback(*component);
            component->Destroy();
        }
        return *this;
    }

    // Null once it is disposed of or destroyed.
    Engine::SceneObject* sceneObject() const { return current; }
    Engine::SceneObject& transform() const { return *current; }
    template <class T> T* GetComponent() const { return current->GetComponent<T>(); }
    template <class T> T& GetAddComponent() const { return current->GetOrAddComponent<T>(); }
    Engine::SceneObject& Duplicate() const { return current->Clone(); }
    void Dispose();

private:
    Engine::Ref<Engine::SceneObject> current;
};

// Searches among an object's children, in their order.
struct GO {
    using Objects = std::vector<Engine::SceneObject*>;

    // Appends every descendant that the validator accepts, depth first.
    static void FindAllChildren(const Engine::SceneObject& parent, Objects& children,
                                const std::function<bool(Engine::SceneObject&)>& validator = {});
    static Objects FindChildren(const Engine::SceneObject& parent, std::string_view objectName);

    template <class T> static std::vector<T*> FindInChildren(const Engine::SceneObject& parent) {
        std::vector<T*> components;
        for (const Engine::SceneObject* child : parent.Children())
            if (T* component = child->GetComponent<T>()) components.push_back(component);
        return components;
    }
};

}  // namespace PlexaGames
