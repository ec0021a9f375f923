/*
 * Draws the selection fence from a fixed pool of faces that the constructor builds once, inactive,
 * under one holder. Show first returns the previous outline to the pool, then walks each side of
 * each tile and raises a face where the footprint ends. A face is in exactly one of the two lists
 * at a time, so the lists together hold the whole pool.
 */
#include "entities/SelectionOutline.h"

#include "engine/motion/Animator.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "entities/definitions/IGameEntityDefinition.h"
#include "framework/ResourceManager.h"
#include "framework/geometry/MeshUtils.h"
#include "simulation/Direction.h"
#include "simulation/Grid.h"

#include <fmt/format.h>

namespace Corvane::Managers {

namespace {

constexpr int faceCount = 65;
constexpr float faceHeight = 0.5f;

}  // namespace

SelectionOutline::SelectionOutline(SceneObject& root) {
    SceneObject& holder = root.AddChild("SelectionFaces");
    // The anchor stands the plane on the upper edge of the cell that its object is centred on.
    const MeshPtr mesh = MeshUtils::CreatePlane(1, faceHeight, 1, 1, Orientation::Vertical, {0.5f, 0, 0.5f});
    const MaterialPtr material = ResourceManager::LoadMaterial("SelectionBox");
    const Animator::ControllerPtr animation = Resources::Load<AnimatorController>("Animations/SelectionBox");
    // All faces share one mesh, material and controller; only their transform and animation state
    // differ.
    for (int number = 0; number < faceCount; ++number) {
        SceneObject& face = holder.AddChild(fmt::format("SelectionFace_{:02}", number));
        face.SetActive(false);
        MeshRenderer::Attach(face, mesh, material);
        face.AddComponent<Animator>(animation);
        inactiveSelBoxes.push_back(&face);
    }
}

void SelectionOutline::Show(const IGameEntityDefinition& entity, const Grid& grid) {
    DespawnSelBoxes();
    const std::vector<Point>& tiles = entity.Tiles();
    for (const Point tile : tiles) {
        for (int side = 0; side < Direction::count; ++side) {
            // A side is outer when the neighbouring cell is not a tile of the same entity. Two
            // adjacent tiles have 8 sides, of which the 2 that touch are skipped, leaving 6 faces.
            const bool isOuter = std::ranges::find(tiles, tile + Direction::Step(side)) == tiles.end();
            if (isOuter) ShowFace(entity.Coord() + tile, side, grid);
        }
    }
}

void SelectionOutline::ShowFace(Point cell, int side, const Grid& grid) {
    SceneObject* face = SpawnSelBox();
    // With the pool used up, the remaining sides go without a face.
    if (!face) return;
    face->GetComponent<Animator>()->SetTrigger("Spawn");
    face->SetPosition(grid.ConvertRealCoordToWorldSpace(cell));
    face->SetEulerAngles({0, Direction::Yaw(side), 0});
}

SceneObject* SelectionOutline::SpawnSelBox() {
    if (inactiveSelBoxes.empty()) return nullptr;
    SceneObject* face = activeSelBoxes.emplace_back(inactiveSelBoxes.front());
    inactiveSelBoxes.erase(inactiveSelBoxes.begin());
    face->SetActive(true);
    return face;
}

void SelectionOutline::DespawnSelBoxes() {
    // The pointer is copied to the free list before the loop step pops it, so no face is lost
    // between the lists.
    for (; !activeSelBoxes.empty(); activeSelBoxes.pop_back()) {
        SceneObject* face = inactiveSelBoxes.emplace_back(activeSelBoxes.back());
        face->SetActive(false);
        face->SetPosition({});
    }
}

}  // namespace Corvane::Managers
