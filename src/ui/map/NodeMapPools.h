/*
 * Hands out pooled objects by reference, so a caller borrows them and must not destroy them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/ObjectPool.h"
#include "messages/Forward.h"

#include <optional>

namespace Corvane {

// The map's stars, flying stars and puzzle pieces.
class NodeMapPools : public Component {
public:
    SceneObject& SpawnStar(SceneObject& parent) { return Spawn(*starPool, parent); }
    SceneObject& SpawnStarAnim(SceneObject& parent) { return Spawn(*starAnimPool, parent); }
    SceneObject& SpawnPuzzle(SceneObject& parent);
    // Flying stars are the one kind with a way back to their pool here, as each is done with once
    // it lands.
    void DespawnStarAnim(SceneObject* star) { starAnimPool->Despawn(star); }

    Template starTemplate;
    Template starAnimTemplate;
    Template puzzleTemplate;

private:
    using Pool = ObjectPool<SceneObject>;

    void OnCreate() override;
    static SceneObject& Spawn(Pool& pool, SceneObject& parent);

    // Empty until OnCreate() has run, so nothing may be spawned before that.
    std::optional<Pool> starPool;
    std::optional<Pool> starAnimPool;
    std::optional<Pool> puzzlePool;
};

}  // namespace Corvane
