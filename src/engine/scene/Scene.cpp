/*
 * Gives access by name to the scenes and objects that the World holds. Both ways of loading look
 * up the builder first, so an unknown name throws before the World is asked to do anything.
 * Finding an object walks the roots of all scenes depth first along a path separated by slashes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

#include <map>
#include <stdexcept>

namespace Engine::Scenes {
namespace {

std::map<std::string, std::function<void()>>& Builders() {
    static std::map<std::string, std::function<void()>> builders;
    return builders;
}

const std::function<void()>& BuilderOf(const std::string& name) {
    const auto found = Builders().find(name);
    if (found == Builders().end()) throw std::invalid_argument("There is no scene named " + name);
    return found->second;
}

SceneObject* Search(const std::vector<SceneObject*>& objects, std::string_view path, bool anywhere, bool activeOnly) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        // Skipping an object skips everything below it, so testing its own flag is enough on a
        // walk that starts at the roots.
        if (activeOnly && !object->ActiveSelf()) continue;
        SceneObject* found = nullptr;
        if (object->name == path.substr(0, slash))
            found = slash == path.npos ? object : Search(object->Children(), path.substr(slash + 1), false, activeOnly);
        // A matching name may still be a dead end. For "A/B" in a tree A, A, B, the outer A has no
        // child B, so the full path is tried again below it and the inner A leads to B.
        if (!found && anywhere) found = Search(object->Children(), path, true, activeOnly);
        if (found) return found;
    }
    return nullptr;
}

SceneObject* Search(std::string_view path, bool activeOnly) {
    const bool fromRoot = path.starts_with('/');
    // The flag counts as 0 or 1 characters to drop: "/A/B" is searched as "A/B", with A matched
    // among the roots only.
    return Search(Roots(), path.substr(fromRoot), !fromRoot, activeOnly);
}

}  // namespace

void Register(std::string name, std::function<void()> builder) {
    // Registering a name again replaces its builder.
    Builders()[std::move(name)] = std::move(builder);
}

Scene& Load(const std::string& name) {
    return World::Get().Load(name, BuilderOf(name));
}

Scene& LoadAsync(const std::string& name, LoadSceneMode mode) {
    return World::Get().LoadLater(name, BuilderOf(name), mode);
}

Scene* Get(std::string_view name) {
    for (const auto& scene : World::Get().AllScenes())
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

void KeepAcrossLoads(SceneObject& root) {
    World::Get().KeepAcrossLoads(root);
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : World::Get().AllScenes())
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

SceneObject* Find(std::string_view path) {
    return Search(path, true);
}

SceneObject* FindIncludingInactive(std::string_view path) {
    // The active search goes first, so an inactive object earlier in the tree cannot hide an
    // active one.
    SceneObject* active = Find(path);
    return active ? active : Search(path, false);
}

std::size_t ObjectCount() {
    return World::Get().ObjectCount();
}

}  // namespace Engine::Scenes
