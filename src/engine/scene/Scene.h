#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// A named set of root objects. Several scenes are loaded side by side.
class Scene : public Owner {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    const std::string& Name() const { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots; }
    // True once it is built and its components have started.
    bool IsLoaded() const { return loaded; }

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    std::vector<SceneObject*> roots;
    bool loaded = false;
};

enum class LoadSceneMode { Single, Additive };

namespace Scenes {

// The builder makes the scene's roots with SceneObject::Create. Builders stay registered from run to run.
void Register(std::string name, std::function<void()> builder);

// Builds the scene now; its components start before their first frame. An unknown name throws.
Scene& Load(const std::string& name);
// Builds the scene at the start of the next frame; watch its IsLoaded. A single load unloads all others first.
Scene& LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
Scene* Get(std::string_view name);
// Moves a root object out of reach of single loads.
void KeepAcrossLoads(SceneObject& root);

// The roots of all scenes.
std::vector<SceneObject*> Roots();
// The active object at a path. With a leading "/" the path starts at a root, without one anywhere.
SceneObject* Find(std::string_view path);
// The same, but an inactive object is found when no active one is.
SceneObject* FindIncludingInactive(std::string_view path);
std::size_t ObjectCount();

template <class T> T* FindComponent(bool includeInactive = false) {
    for (const SceneObject* root : Roots())
        if (includeInactive || root->ActiveSelf())
            if (T* match = root->GetComponentInChildren<T>(includeInactive)) return match;
    return nullptr;
}

template <class T> std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> matches;
    for (const SceneObject* root : Roots())
        if (includeInactive || root->ActiveSelf())
            for (T* match : root->GetComponentsInChildren<T>(includeInactive)) matches.push_back(match);
    return matches;
}

}  // namespace Scenes

}  // namespace Engine
