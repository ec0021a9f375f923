/*
 * Runs a drag from press to release, with the held entity as its state. A press creates or picks
 * up an entity, and PickUp hooks FollowPointer to the level's updates. Each update turns the
 * pointer into a cell, and MoveTo puts the entity there if VerifyCoord agrees. OnPointerUp unhooks
 * the update before it lets go of the entity.
 */
#include "entities/construction/DragBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "entities/construction/EntityConstruction.h"
#include "framework/Layers.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "messages/ModuleRefs.h"
#include "simulation/ConnectionManager.h"
#include "simulation/Grid.h"

namespace Corvane::Managers {

namespace {

// The held entity's collider is wide enough that no quick pointer slips off it.
constexpr Vec3 heldColliderSize{16, 0.1f, 16};
constexpr Vec3 restingColliderSize{1, 0.1f, 1};
constexpr std::size_t crowd = 3;

}  // namespace

void DragBuilder::OnPointerDown(const NPointerDownBuild& msg, Point cell) {
    // A second press during a drag is ignored, or the first entity would keep its wide collider
    // and its Build layer.
    if (Moving()) return;
    if (msg.key.mode == GenericStatus::ADD) Create(msg.key.entityType, cell);
    if (msg.key.mode == GenericStatus::MOVE && msg.entity) PickUp(*msg.entity);
    if (msg.key.mode == GenericStatus::DELETE) modules.constructor->Delete(msg.entity);
}

void DragBuilder::Create(EntityType type, Point cell) {
    if (modules.level->GetGrid()->CoordIsOccupied(cell)) return;
    const EntityType kind = EntityTypeHelper::GetBaseType(type);
    if (kind == EntityType::CABLE || kind == EntityType::CONSUMER) {
        type = EntityTypeHelper::SetSizeType(type, EntityConstruction::EntitySize());
    }
    IGameEntityBehaviour* created = modules.entities->Spawn(type);
    if (!created) return;
    modules.level->CurrentLevel()->stage.push_back(created->SharedData());
    // The entity is on the stage and the board before it is held, so a release without any
    // movement leaves it on the pressed cell.
    Place(*created, cell);
    PickUp(*created);
}

void DragBuilder::PickUp(IGameEntityBehaviour& picked) {
    entity = picked;
    SetHeld(true);
    modules.level->OnUpdate.Add(this, [this] { FollowPointer(); });
}

void DragBuilder::FollowPointer() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    const std::optional<float> distance = Plane{}.Intersect(ray);
    // A pointer ray that misses the plane leaves the entity where it is.
    if (!distance) return;
    const Vec3 point = ray.At(*distance);
    MoveTo(modules.level->GetGrid()->ConvertWorldSpaceToReal(point.x, point.z));
}

void DragBuilder::MoveTo(Point cell) {
    // Updates arrive even while the pointer rests, so an unchanged cell returns before links and
    // tiles are worked out again.
    if (!Moving() || cell == entity->Data().Coord() || !VerifyCoord(cell)) return;
    modules.entities->RemoveFromBoard(entity);
    Place(*entity, cell);
}

void DragBuilder::Place(IGameEntityBehaviour& placed, Point cell) const {
    modules.entities->SetPosition(&placed, cell);
    if (auto* wired = placed.As<ICircuitEntityBehaviour>()) {
        ConnectionManager::UpdateConnections(wired, [this](Point around) { return NeighboursOf(around); });
    }
    // Tiles depend on which sides are linked, so they follow the change of links.
    modules.entities->AutoTile();
    modules.entities->PlaceOnBoard(&placed);
}

void DragBuilder::OnPointerUp() {
    if (!Moving()) return;
    modules.level->OnUpdate.Remove(this);
    // SetHeld works on the held entity, so the reference is cleared after it.
    SetHeld(false);
    entity = nullptr;
}

bool DragBuilder::VerifyCoord(Point cell) const {
    const IGameEntityBehaviour* occupant = modules.entities->GetEntityAt(cell);
    // The held entity is no obstacle to itself.
    if (!modules.level->GetGrid()->PointWithinGrid(cell) || (occupant && occupant != entity)) return false;
    if (!entity->Data().HasType(EntityType::CABLE)) return true;
    const auto neighbours = NeighboursOf(cell);
    // Just towers get this far. With up to two neighbours any free cell will do; from three on,
    // the validator must leave at least one of them.
    return neighbours.size() < crowd || !ConnectionValidator::FilterNeighbours(cell, neighbours).empty();
}

void DragBuilder::SetHeld(bool held) const {
    entity->Object().layer = held ? Layers::Build : Layers::Entities;
    entity->GetComponent<BoxCollider>()->size = held ? heldColliderSize : restingColliderSize;
    if (auto* wired = entity->As<ICircuitEntityBehaviour>()) wired->Data().SetOn(!held);
}

std::vector<ICircuitEntityBehaviour*> DragBuilder::NeighboursOf(Point cell) const {
    std::vector<ICircuitEntityBehaviour*> neighbours;
    modules.entities->GetNeighbours(cell, neighbours);
    return EntityManager::SortEntities(neighbours);
}

}  // namespace Corvane::Managers
