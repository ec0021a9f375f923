#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <array>

namespace Engine {

// Owns the scenes of a run with all their objects, and calls their components. It is the inside of Scenes,
// SceneObject and Application; the game has no use for it.
class World {
public:
    static World& Get();
    World();
    ~World();

    const std::vector<std::unique_ptr<Scene>>& AllScenes() const { return scenes; }
    std::size_t ObjectCount() const { return objects.size(); }

    Scene& Load(const std::string& name, const std::function<void()>& builder);
    Scene& LoadLater(const std::string& name, std::function<void()> builder, LoadSceneMode mode);
    void KeepAcrossLoads(SceneObject& root);

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    // Holds back the callbacks of everything that `build` makes until it has returned.
    void BuildWhole(const std::function<void()>& build);
    void Enlist(Component& component);
    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

    // The steps of a frame.
    void BuildPendingScenes();
    void StartPending();
    void Run(Phase phase);
    void DestroyDoomed();

    void AnnounceFocus(bool focused);
    void AnnouncePause(bool suspended);
    void AnnounceQuit();
    // Destroys every object now.
    void Clear();

private:
    struct PendingScene {
        Scene* scene;
        std::function<void()> builder;
        LoadSceneMode mode;
    };

    Scene& AddScene(const std::string& name);
    void Build(Scene& scene, const std::function<void()>& builder);
    void UnloadAllBuilt();
    void Announce(const std::function<void(Component&)>& tell);
    void Finish(SceneObject& object);
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<Scene>> scenes;  // The first is nameless and never unloaded.
    std::vector<std::unique_ptr<SceneObject>> objects;
    Scene* sceneOfNewRoots = nullptr;

    std::vector<PendingScene> pendingScenes;
    std::vector<Ref<Scene>> startingScenes;
    int buildDepth = 0;
    std::vector<SceneObject*> unbuilt;

    std::vector<Ref<Component>> starting;
    std::array<std::vector<Ref<Component>>, std::size_t(Phase::Count)> visited;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Engine
