/*
 * Creates and fills the three pools, each under a child object of its own, and moves what they
 * hand out to the parent that the caller names.
 */
#include "ui/map/NodeMapPools.h"

namespace Corvane {
namespace {

constexpr int starCount = 50;
constexpr int flyingStarCount = 6;
constexpr int puzzlePieceCount = 16;

}  // namespace

SceneObject& NodeMapPools::SpawnPuzzle(SceneObject& parent) {
    SceneObject& piece = Spawn(*puzzlePool, parent);
    // Puts the piece at its parent's origin, since Spawn() changes the parent but sets no
    // position.
    piece.SetLocalPosition({});
    return piece;
}

void NodeMapPools::OnCreate() {
    starPool.emplace(&Object().AddChild("StarPool"), starTemplate, starCount, true).Fill();
    starAnimPool.emplace(&Object().AddChild("StarAnimPool"), starAnimTemplate, flyingStarCount, true).Fill();
    puzzlePool.emplace(&Object().AddChild("PuzzlePool"), puzzleTemplate, puzzlePieceCount, true).Fill();
}

SceneObject& NodeMapPools::Spawn(Pool& pool, SceneObject& parent) {
    SceneObject& object = *pool.Spawn();
    object.SetParent(&parent);
    return object;
}

}  // namespace Corvane
