/*
 * Owns the objects of a run in one flat list and drives their components through each frame.
 * Objects come in through Adopt and components through Enlist; StartPending calls OnStart, Run
 * calls the started components of one phase, and DestroyDoomed removes what has been queued. Lists
 * that callbacks may lengthen are walked by index.
 */
#include "engine/scene/World.h"

#include "engine/scene/Faults.h"
#include "engine/scene/PerRun.h"

namespace Engine {

World& World::Get() {
    return PerRun<World>();
}

World::World() {
    sceneOfNewRoots = &AddScene("");
}

World::~World() {
    // Empties the world while its lists still exist, because the components' last callbacks may
    // use them.
    Clear();
}

Scene& World::AddScene(const std::string& name) {
    return *scenes.emplace_back(std::make_unique<Scene>(name));
}

Scene& World::Load(const std::string& name, const std::function<void()>& builder) {
    Scene& scene = AddScene(name);
    Build(scene, builder);
    return scene;
}

// The scene exists at once but stays unbuilt until BuildPendingScenes runs.
Scene& World::LoadLater(const std::string& name, std::function<void()> builder, LoadSceneMode mode) {
    return *pendingScenes.emplace_back(PendingScene{&AddScene(name), std::move(builder), mode}).scene;
}

void World::Build(Scene& scene, const std::function<void()>& builder) {
    // What the game makes later, outside any builder, goes to the first scene that was loaded.
    Scene* const home = sceneOfNewRoots == scenes.front().get() ? &scene : sceneOfNewRoots;
    BuildWhole([&] {
        sceneOfNewRoots = &scene;
        Guarded(builder);
        sceneOfNewRoots = home;
    });
    startingScenes.emplace_back(scene);
}

void World::BuildPendingScenes() {
    // The queue is emptied first, so a scene that a builder asks for with LoadLater waits for the
    // next call.
    for (const PendingScene& pending : std::exchange(pendingScenes, {})) {
        if (pending.mode == LoadSceneMode::Single) UnloadAllBuilt();
        Build(*pending.scene, pending.builder);
    }
}

void World::UnloadAllBuilt() {
    for (const auto& scene : scenes)
        if (scene->loaded)
            for (SceneObject* root : scene->roots) root->Destroy();
    // Reset before anything is destroyed: roots made by the callbacks then go to the first scene,
    // and the pointer does not outlive the scenes erased below. The next scene to be built becomes
    // the home of new roots again.
    sceneOfNewRoots = scenes.front().get();
    DestroyDoomed();
    // Erasing has to follow DestroyDoomed, since unlinking a root edits its scene's list. Scenes
    // still waiting to be built are not marked as loaded and stay.
    std::erase_if(scenes, [](const auto& scene) { return scene->loaded; });
}

void World::KeepAcrossLoads(SceneObject& root) {
    if (root.parent) return;
    root.Unlink();
    // `scene` changes between the two calls because Unlink needs the old root list and Link the
    // new one. The first scene is not unloaded, so the object outlasts a Single load.
    root.scene = scenes.front().get();
    root.Link(nullptr);
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
    object->slot = objects.size();
    object->scene = sceneOfNewRoots;
    object->built = buildDepth == 0;
    if (!object->built) unbuilt.push_back(object.get());
    return *objects.emplace_back(std::move(object));
}

// Calls may nest, as when a scene builder instantiates templates; only the outermost one releases
// the callbacks. An exception is held until the depth is restored and the objects made so far are
// released, and then goes on to the caller.
void World::BuildWhole(const std::function<void()>& build) {
    ++buildDepth;
    std::exception_ptr failure;
    try {
        build();
    } catch (...) {
        failure = std::current_exception();
    }
    if (--buildDepth == 0) {
        // Taken out of the member first, because the callbacks below may start builds of their
        // own.
        const std::vector<SceneObject*> made = std::exchange(unbuilt, {});
        // All are marked before the first refresh, so no callback meets a neighbour from the same
        // build that still counts as unbuilt.
        for (SceneObject* object : made) object->built = true;
        for (SceneObject* object : made) object->RefreshComponents();
    }
    if (failure) std::rethrow_exception(failure);
}

void World::Enlist(Component& component) {
    if (!component.started) starting.emplace_back(component);
    for (std::size_t phase = 0; phase < visited.size(); ++phase)
        if (component.phases & ~component.listedPhases & 1u << phase) visited[phase].emplace_back(component);
    component.listedPhases = component.phases;
}

// Components that OnStart adds are started in the same pass. One that is not running when its turn
// comes leaves the list unstarted and needs another Enlist. Duplicate entries do no harm, as
// `started` lets OnStart through once.
void World::StartPending() {
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (component && component->running && !std::exchange(component->started, true))
            Guarded([&] { component->OnStart(); });
    }
    starting.clear();
    for (Scene* scene : startingScenes)
        if (scene) scene->loaded = true;
    startingScenes.clear();
}

void World::Run(Phase phase) {
    // The order must match that of Phase, whose value is the index.
    static constexpr std::array callbacks{&Component::OnInput,  &Component::OnFixedUpdate, &Component::OnEarlyUpdate,
                                          &Component::OnUpdate, &Component::OnAnimate,     &Component::OnLateUpdate,
                                          &Component::OnLayout};
    const auto index = std::size_t(phase);
    auto& components = visited[index];
    bool someLeft = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (!component || !component->running)
            someLeft = true;
        else if (component->started)
            Guarded([&] { (component->*callbacks[index])(); });
    }
    if (!someLeft) return;
    // Entries are dropped only after the walk, so that indices hold during callbacks. Clearing the
    // phase bit lets Enlist add the component again once it runs; otherwise it would count as
    // listed and be skipped.
    std::erase_if(components, [&](Component* component) {
        if (component && !component->running) component->listedPhases &= ~(1u << index);
        return !component || !component->running;
    });
}

void World::DestroyDoomed() {
    // Callbacks may doom more, so both lists are worked off until they stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            component->Finish();
            auto& siblings = component->object->components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Ownership moves to a local, so the component is already out of the list when its
            // destructor runs at the end of this pass.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
        // Everything hears of its end while all the rest is still there.
        const auto doomed = std::exchange(doomedObjects, {});
        for (SceneObject* object : doomed)
            if (object) Finish(*object);
        for (SceneObject* object : doomed) {
            // Tested again because freeing an object also frees its children, which may stand
            // later in this list.
            if (!object) continue;
            object->Unlink();
            Free(*object);
        }
    }
}

void World::Finish(SceneObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Finish();
    // Goes over a copy, since callbacks may add, move or reorder children.
    for (SceneObject* child : std::vector(object.children)) Finish(*child);
}

// The caller must already have taken the object out of its parent's or scene's list. Components
// and children go from last to first, each removed from its list before it is destroyed.
void World::Free(SceneObject& object) {
    // A component that a callback added or moved here since has not been told yet.
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Finish();
    while (!object.components.empty()) {
        const std::unique_ptr<Component> last = std::move(object.components.back());
        object.components.pop_back();
    }
    while (!object.children.empty()) {
        SceneObject* child = object.children.back();
        object.children.pop_back();
        Free(*child);
    }
    // Fills the gap with the last object instead of shifting the rest: freeing slot 2 of 5 moves
    // the object from slot 4 to slot 2. The slot is read only now, because freeing the children
    // may have changed it. `object` is gone after pop_back.
    objects.back()->slot = object.slot;
    std::swap(objects[object.slot], objects.back());
    objects.pop_back();
}

void World::Announce(const std::function<void(Component&)>& tell) {
    for (Component* component : Scenes::FindComponents<Component>())
        if (component->created) Guarded([&] { tell(*component); });
}

void World::AnnounceFocus(bool focused) {
    Announce([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::AnnouncePause(bool suspended) {
    Announce([&](Component& component) { component.OnApplicationPause(suspended); });
}

void World::AnnounceQuit() {
    Announce(&Component::OnApplicationQuit);
}

void World::Clear() {
    // Repeats because callbacks may create new objects while the old ones are destroyed.
    while (!objects.empty()) {
        for (const auto& scene : scenes)
            for (SceneObject* root : scene->roots) doomedObjects.emplace_back(root);
        DestroyDoomed();
    }
}

}  // namespace Engine
