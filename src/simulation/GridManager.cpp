/*
 * Keeps a pool of flat marker squares and prepares the ground plane of a level. PoolGridMarkers
 * must run before ShowMarker has anything to show; from then on each marker is in exactly one of
 * two queues, moving to the active one when shown and back when HideMarkers runs. The ground is
 * independent of the pool.
 */
#include "simulation/GridManager.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/D.h"
#include "framework/ResourceManager.h"
#include "framework/geometry/MeshUtils.h"
#include "simulation/Grid.h"

#include <fmt/core.h>

namespace Corvane::Managers {
namespace {

// Lifts a marker off the ground, so that the two surfaces do not lie in the same plane.
constexpr Vec3 justAboveGround{0, 0.001f, 0};

MeshPtr CreateFloor(const char* name, int width, int length) {
    MeshPtr mesh = MeshUtils::CreatePlane(static_cast<float>(width), static_cast<float>(length), width, length,
                                          Orientation::Horizontal, {0.5f, 0, 0.5f});
    mesh->name = name;
    return mesh;
}

MaterialPtr MarkerMaterial(bool occupied) {
    return ResourceManager::LoadMaterial(occupied ? "GridOccupied" : "GridOpen");
}

}  // namespace

void GridManager::PoolGridMarkers(SceneObject& parent, int num) {
    const MeshPtr quad = CreateFloor("Quad", 1, 1);
    for (int i = 0; i < num; ++i) {
        SceneObject& marker = parent.AddChild(fmt::format("GridMarker_{:02}", i));
        marker.SetActive(false);
        // All markers of one call share the mesh. The material is only a start, as ShowMarker sets
        // the fitting one.
        MeshRenderer::Attach(marker, quad, MarkerMaterial(true));
        inactiveMarkers.emplace_back(marker);
    }
}

void GridManager::ShowMarker(Vec3 pos, bool occupied) {
    if (inactiveMarkers.empty()) {
        // The pool does not grow by itself: a request beyond its size is logged and shows nothing.
        D::Log("Not enough free GridMarkers");
        return;
    }
    SceneObject& marker = *activeMarkers.emplace_back(inactiveMarkers.front());
    inactiveMarkers.pop_front();
    marker.SetPosition(pos + justAboveGround);
    marker.GetComponent<MeshRenderer>()->sharedMaterial = MarkerMaterial(occupied);
    // Switched on last, once its place and material are right.
    marker.SetActive(true);
}

void GridManager::HideMarkers() {
    for (; !activeMarkers.empty(); activeMarkers.pop_back())
        inactiveMarkers.emplace_back(activeMarkers.back())->SetActive(false);
}

std::optional<GOAssembler> GridManager::CreateGridMesh(SceneObject& parent, const Grid* grid) {
    if (!grid) return std::nullopt;
    // The plane and its collider are one unit shorter than the grid each way: 10 columns of width
    // 10 give 99.
    const int width = grid->Width() - 1;
    const int length = grid->Height() - 1;
    return GOAssembler::Create()
        .SetName("Grid")
        .SetParent(&parent, true)
        .SetLayer("Ground")
        .SetBoxCollider({width, 0, length}, {})
        .SetMesh(CreateFloor("Grid", width, length));
}

}  // namespace Corvane::Managers
