/*
 * Keeps a fixed pool of handles that are created once, then only moved and switched on or off.
 */
#include "editor/EntityMovers.h"

#include "engine/physics/BoxCollider.h"
#include "entities/definitions/IGameEntityDefinition.h"
#include "simulation/Grid.h"

namespace Corvane {

namespace {

// A little larger than an entity's own collider, so that it is the mover that takes the finger.
constexpr Vec3 moverSize{1.1f, 0.25f, 1.1f};

}  // namespace

EntityMovers::EntityMovers() {
    SceneObject& holder = SceneObject::Create("entityMovers");
    for (EntityMover*& mover : movers) {
        SceneObject& object = holder.AddChild("Editor EntityMover");
        // The box is raised by half its height, 0.125, so that its underside lies level with the
        // object's origin.
        object.AddComponent<BoxCollider>(moverSize, axisUp * (moverSize.y / 2));
        mover = &object.AddComponent<EntityMover>();
    }
    HideEntityMovers();
}

void EntityMovers::SetEntityMovers(const IGameEntityDefinition& entity, const Grid& grid, Vec3 offset) const {
    const std::vector<Point>& tiles = entity.Tiles();
    for (std::size_t i = 0; i < movers.size(); ++i) {
        // A footprint of 4 cells uses the handles 0 to 3 and switches off the rest, so none remain
        // from a larger entity. Cells beyond the twentieth get no handle.
        movers[i]->SetActive(i < tiles.size());
        if (i >= tiles.size()) continue;
        movers[i]->Object().SetPosition(grid.ConvertRealCoordToWorldSpace(entity.Coord() + tiles[i]) + offset);
    }
}

void EntityMovers::HideEntityMovers() const {
    for (EntityMover* mover : movers) mover->SetActive(false);
}

}  // namespace Corvane
