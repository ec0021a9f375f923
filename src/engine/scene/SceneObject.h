#pragma once

#include "engine/scene/Owner.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Component;
class Scene;

// A recipe for an object and everything under it. Building it again is how objects are cloned.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return bool(build); }
};

// Layers are numbered 0 to 31; a mask has one bit for each. The game names them.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
inline constexpr int uiLayer = 5;
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

// A named node of a scene, with a pose, children and components. Include Component.h to add components to it.
class SceneObject : public Owner, public Transform {
    struct Key {};

public:
    // Without a parent the object becomes a root of the scene being built, or else of the first scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // Builds the template whole, and only then runs its components' callbacks. `prepare` comes in between.
    static SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr,
                                    const std::function<void(SceneObject&)>& prepare = {});

    explicit SceneObject(Key);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // The child starts on its parent's layer.
    SceneObject& AddChild(std::string childName, Vec3 position = {});
    // A new object from the template that this one was made from (an empty one if none), at the same pose.
    SceneObject& Clone() const;
    // Takes effect at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

    std::string name;
    int layer = 0;
    void SetLayerRecursively(int newLayer);
    std::string Path() const;
    Scene& GetScene() const { return parent ? parent->GetScene() : *scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    // The descendant at a path such as "Content/Title", active or not.
    SceneObject* Find(std::string_view path) const;

    template <class T, class... Args> T& AddComponent(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // T may be a component class or an interface that some component implements.
    template <class T> T* GetComponent() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T> T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    // These searches start at the object itself.
    template <class T> T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* own = GetComponent<T>()) return own;
        for (const SceneObject* child : children)
            if (includeInactive || child->activeSelf)
                if (T* match = child->GetComponentInChildren<T>(includeInactive)) return match;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        CollectBelow(matches, includeInactive);
        return matches;
    }

private:
    friend class Component;
    friend class World;

    template <class T> void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    template <class T> void CollectBelow(std::vector<T*>& matches, bool includeInactive) const {
        Collect(matches);
        for (const SceneObject* child : children)
            if (includeInactive || child->activeSelf) child->CollectBelow(matches, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, unsigned phases);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* newParent);
    void Unlink();
    void Notify(void (Component::*callback)());
    void UpdateActivity();
    bool MarkActivity();
    void RefreshComponents();
    void RefreshTree();

    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<Template> origin;
    Scene* scene = nullptr;  // Kept up for roots only.
    std::size_t slot = 0;    // Its place among all objects of the world.
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool built = false;
    bool doomed = false;
};

// The object at `path` whose first name is one of `objects`.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view path);

}  // namespace Engine
