/*
 * Supplies what ObjectPool needs for scene objects, besides the summary line for pools of any
 * kind. The pool calls OnInstantiate when it fills or grows, then OnSpawn and OnDespawn around
 * each loan.
 */
#include "framework/ObjectPool.h"

#include "framework/D.h"
#include "framework/TextUtil.h"

#include <fmt/core.h>

namespace PlexaGames {

using Engine::SceneObject;

std::string IObjectPool::Summary(std::string_view type, std::pair<std::size_t, std::size_t> actives,
                                 std::pair<std::size_t, std::size_t> deactives, bool grows) {
    return fmt::format("ObjectPool<{}> Actives: {}/{} Deactives: {}/{} Grow: {}", ShortTypeName(type), actives.first,
                       actives.second, deactives.first, deactives.second, grows);
}

SceneObject* PoolStrategy<SceneObject>::OnInstantiate(int number) {
    if (!parent || !recipe) {
        // With both missing, the parent is the one reported.
        D::Err("Scene objects cannot be made without a", parent ? "template" : "parent transform");
        return nullptr;
    }
    SceneObject& clone = SceneObject::Instantiate(recipe, nullptr, [](SceneObject& built) {
        built.SetLocalPosition({});
        built.SetLocalRotation({});
    });
    // The number is the pool's item count before this clone, so a template named Tile yields
    // Tile_0, Tile_1 and so on.
    clone.name = fmt::format("{}_{}", recipe.name, number);
    clone.SetParent(parent);
    // A new clone is hidden even when autoShowHideGo is off; OnSpawn will not show it then, so the
    // user of the pool must.
    clone.SetActive(false);
    return &clone;
}

void PoolStrategy<SceneObject>::OnSpawn(SceneObject& instance) {
    if (autoShowHideGo) instance.SetActive(true);
    if (instance.Parent() != parent) instance.SetParent(parent);
}

void PoolStrategy<SceneObject>::OnDespawn(SceneObject& instance) {
    if (instance.Parent() != parent) instance.SetParent(parent);
    if (autoShowHideGo) instance.SetActive(false);
}

}  // namespace PlexaGames
