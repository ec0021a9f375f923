/*
 * Runs entities through two lists: spawned ones, which hold a pooled object, and placed ones,
 * which also occupy grid cells. Default data supplies prototypes and pools, and setup supplies the
 * factory and updater, so both messages must arrive before the first spawn. Loading a level then
 * clears the board, spawns its records, tiles the towers and places everything. Per-frame work
 * runs from the loaded message to the unloading one. Spawning, placing and lifting are announced
 * through Messenger.
 */
#include "entities/EntityManager.h"

#include "entities/AutoTiler.h"
#include "entities/EntityFactory.h"
#include "entities/EntityRepairer.h"
#include "entities/EntitySelector.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "entities/construction/EntityConstruction.h"
#include "entities/updaters/EntityUpdater.h"
#include "framework/D.h"
#include "framework/ResourceManager.h"
#include "level/DefaultData.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "messages/ModuleRefs.h"
#include "simulation/Direction.h"
#include "simulation/Grid.h"

namespace Corvane::Managers {

EntityManager::EntityManager(SceneObject& parent)
    : spawnContainer(parent.AddChild("Entities")), poolContainer(SceneObject::Create("Pool")),
      selector(std::make_unique<EntitySelector>(parent)), autoTiler(std::make_unique<AutoTiler>(*this)) {
    Messenger::AddListener(this, &EntityManager::OnDefaultsLoaded);
    Messenger::AddListener(this, &EntityManager::OnLevelLoading);
    Messenger::AddListener(this, &EntityManager::OnLevelLoaded);
    Messenger::AddListener(this, &EntityManager::OnLevelUnloading);
    Messenger::AddListener(this, &EntityManager::OnSetupComplete);
}

EntityManager::~EntityManager() = default;

void EntityManager::OnDefaultsLoaded(const NDefaultDataLoaded& msg) {
    definitions = msg.data->entities;
    for (const auto& prototype : definitions)
        CreatePool(prototype->Type(), prototype->PrefabName(), msg.data->poolSize);
}

void EntityManager::OnSetupComplete(const NSetupComplete& msg) {
    modules = msg.modules;
    factory = std::make_unique<EntityFactory>(modules);
    updater = std::make_unique<EntityUpdater>(*modules);
    autoTiler->OnProcess([this](Point cell, int mask) { modules->constructor->AutoTile(cell, mask); });
}

void EntityManager::OnLevelLoading(const NLevelLoading& msg) {
    ClearBoard();
    for (const auto& record : msg.level->stage) Spawn(record, false);
    AutoTile();
    // Iterates over a copy, so a listener that spawns or despawns on NPlacedEntity cannot
    // invalidate the loop. Placing waits until the records are spawned and tiled.
    for (IGameEntityBehaviour* entity : EntityList(spawnedEntities)) PlaceOnBoard(entity);
}

void EntityManager::OnLevelLoaded(const NLevelLoaded& msg) {
    msg.levelManager->OnUpdate.Add(this, [this] { Update(); });
}

void EntityManager::OnLevelUnloading(const NLevelUnloading& msg) {
    msg.levelManager->OnUpdate.Remove(this);
    ClearBoard();
}

void EntityManager::Update() {
    // Repairs go first, so an entity mended in this frame already has its tags cleared when the
    // updater runs.
    modules->repairer->Update();
    updater->Update();
}

void EntityManager::CreatePool(EntityType type, const std::string& templateName, int count) {
    auto* pool = poolBoy.Add<SceneObject>(type, count, true);
    if (!pool) return;
    Template recipe = ResourceManager::LoadTemplate(templateName);
    if (!recipe) {
        D::Warn("EntityManager could not find the template", templateName);
        // An empty recipe keeps the pool usable: entities of this type still get an object and a
        // behaviour, only without the template's contents.
        recipe = {"MISSING", [](SceneObject&) {}};
    }
    pool->SetTemplate(recipe);
    pool->SetParent(&poolContainer.AddChild(EnumName(type)));
    pool->Fill();
}

std::shared_ptr<IGameEntityDefinition> EntityManager::GetDefinition(EntityType type) const {
    const auto prototype = std::ranges::find(definitions, type, &IGameEntityDefinition::Type);
    return prototype == definitions.end() ? nullptr : (*prototype)->Clone();
}

IGameEntityBehaviour* EntityManager::Spawn(EntityType entType) {
    if (const auto copy = GetDefinition(entType)) return Spawn(copy, true);
    D::Warn("EntityManager could not find a definition for", entType);
    return nullptr;
}

IGameEntityBehaviour* EntityManager::Spawn(const std::shared_ptr<IGameEntityDefinition>& definition, bool isDefault) {
    // Types that differ only in role share one pool. ReturnToPool derives the same key, so an
    // entity's type may change its role but nothing else while it lives.
    const EntityType key = EntityTypeHelper::WithoutRole(definition->Type());
    auto* pool = poolBoy.Get<SceneObject>(key);
    if (!pool) {
        D::Warn("EntityManager could not find a pool for", key);
        return nullptr;
    }
    IGameEntityBehaviour* instance = nullptr;
    if (SceneObject* object = pool->Spawn()) {
        if (!isDefault) CompleteFromPrototype(*definition, key);
        object->SetParent(&spawnContainer);
        instance = factory->CreateInstance(definition, *object);
        if (!instance) pool->Despawn(object);
    }
    if (!instance) {
        D::Warn("EntityManager could not spawn an instance for", key);
        return nullptr;
    }
    // Listed before the message goes out, so listeners already find it among the spawned. It is
    // not placed yet.
    spawnedEntities.push_back(instance);
    Messenger::Dispatch(NSpawnedEntity{.entity = instance});
    return instance;
}

void EntityManager::CompleteFromPrototype(IGameEntityDefinition& definition, EntityType key) const {
    if (const auto prototype = GetDefinition(key)) {
        definition.FillDefaultValues(*prototype);
    } else {
        D::Warn("EntityManager could not find a default for", key);
    }
}

void EntityManager::Despawn(IGameEntityBehaviour* instance) {
    // This drops the entity from the spawned list first, so the AutoTile call inside
    // RemoveFromBoard works without it. The pointer stays usable because the pool keeps the
    // object.
    ReturnToPool(*instance);
    RemoveFromBoard(instance);
}

void EntityManager::ReturnToPool(IGameEntityBehaviour& entity) {
    const EntityType key = EntityTypeHelper::WithoutRole(entity.Data().Type());
    if (auto* pool = poolBoy.Get<SceneObject>(key)) pool->Despawn(&entity.Object());
    std::erase(spawnedEntities, &entity);
    entity.Object().SetLocalRotation({});
}

void EntityManager::PlaceOnBoard(IGameEntityBehaviour* entity, Point realGridCoord) {
    entity->Object().SetParent(&spawnContainer);
    SetPosition(entity, realGridCoord);
    entity->Placed();
    // Tiles are offsets from the origin cell: an unturned solar plant at (5, 5) takes that cell
    // and the block from (4, 6) to (6, 8). The entity must not be on the board already, or it
    // would be listed twice.
    for (const Point tile : entity->Data().Tiles()) CurrentGrid().OccupyCoord(realGridCoord + tile);
    placedEntities.push_back(entity);
    Messenger::Dispatch(NPlacedEntity{.entity = entity});
}

void EntityManager::RemoveFromBoard(IGameEntityBehaviour* entity) {
    if (!IsOnBoard(entity)) return;
    Lift(*entity);
    AutoTile();
}

void EntityManager::Lift(IGameEntityBehaviour& entity) {
    entity.Lifted();
    Messenger::Dispatch(NWillRemoveEntity{.entity = &entity});
    std::erase(placedEntities, &entity);
    // The record's coordinate must still be the one the entity was placed at, so a placed entity
    // has to be lifted before it is moved. Listeners to the first message find it still listed and
    // its cells taken; at the second, both are undone.
    for (const Point tile : entity.Data().Tiles()) CurrentGrid().FreeCoord(entity.Data().Coord() + tile);
    Messenger::Dispatch(NRemovedEntity{.entity = &entity});
}

// No tower is turned on the way: they are all leaving.
void EntityManager::ClearBoard() {
    while (!placedEntities.empty()) {
        // Lift shortens the list, so each pass takes the new front instead of walking an iterator.
        IGameEntityBehaviour& entity = *placedEntities.front();
        ReturnToPool(entity);
        Lift(entity);
    }
}

bool EntityManager::IsOnBoard(const IGameEntityBehaviour* entity) const {
    return std::ranges::find(placedEntities, entity) != placedEntities.end();
}

void EntityManager::SetPosition(IGameEntityBehaviour* ige, Point realCoord) {
    const Grid& grid = CurrentGrid();
    if (auto* wired = ige->As<ICircuitEntityBehaviour>()) {
        wired->Data().SetVirtualCoord(grid.ConvertRealCoordToVirtual(realCoord));
    }
    ige->Data().SetCoord(realCoord);
    ige->Object().SetPosition(grid.ConvertRealCoordToWorldSpace(realCoord));
}

void EntityManager::SetPosition(IGameEntityBehaviour* ige, Vec3 worldPos) {
    // Height is dropped and the point snaps to a cell, so the object lands on the cell's position
    // rather than at `worldPos`.
    SetPosition(ige, CurrentGrid().ConvertWorldSpaceToReal(worldPos.x, worldPos.z));
}

void EntityManager::AutoTile() {
    // SortEntities takes plants and houses out of its input, hence the copy. Spawned as tower A,
    // plant B, house C, tower D, they are visited as C, B, A, D.
    EntityList all = spawnedEntities;
    for (const IGameEntityBehaviour* entity : SortEntities(all)) autoTiler->Execute(entity->Data().Coord());
}

int EntityManager::GetDirIndex(int x, int y) {
    return Direction::Of({x, y});
}

bool EntityManager::IsPlantOrHouse(const IGameEntityBehaviour* entity) {
    const EntityType kind = entity->Data().BaseType();
    return kind == EntityType::PRODUCER || kind == EntityType::CONSUMER;
}

// Looked up on each call because the grid belongs to the current level. Needs finished setup and a
// level that is already current.
Grid& EntityManager::CurrentGrid() const {
    return *modules->level->CurrentLevel()->grid;
}

}  // namespace Corvane::Managers
