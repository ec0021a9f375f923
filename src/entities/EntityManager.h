#pragma once

#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "framework/PoolManager.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

#include <memory>
#include <vector>

namespace Corvane::Managers {

class EntityFactory;
class EntityUpdater;

// Owns every entity. One is spawned from its type's pool, placed on the board, perhaps lifted and placed again by the
// editor, and at last despawned. It builds the board when a level loads and runs the entities' work each frame.
//
// Queries take the kind or contract asked for and skip entities of another. They match an entity's origin cell only.
class EntityManager : public Listener {
public:
    using EntityList = std::vector<IGameEntityBehaviour*>;

    explicit EntityManager(SceneObject& parent);
    ~EntityManager();

    // These warn and give none when the type has no prototype or pool. `isDefault` says that the record is complete
    // and need not be filled from its prototype.
    IGameEntityBehaviour* Spawn(EntityType entType);
    IGameEntityBehaviour* Spawn(const std::shared_ptr<IGameEntityDefinition>& definition, bool isDefault);
    template <class T, class... Args> T* Spawn(const Args&... args) {
        IGameEntityBehaviour* entity = Spawn(args...);
        return entity ? &dynamic_cast<T&>(*entity) : nullptr;
    }
    void Despawn(IGameEntityBehaviour* instance);

    // A fresh copy of the prototype of exactly this type, or none.
    std::shared_ptr<IGameEntityDefinition> GetDefinition(EntityType type) const;
    void CreatePool(EntityType type, const std::string& templateName, int count);

    void PlaceOnBoard(IGameEntityBehaviour* entity) { PlaceOnBoard(entity, entity->Data().Coord()); }
    void PlaceOnBoard(IGameEntityBehaviour* entity, Point realGridCoord);
    void RemoveFromBoard(IGameEntityBehaviour* entity);
    void ClearBoard();
    bool IsOnBoard(const IGameEntityBehaviour* entity) const;

    // Moves the record and the object, without changing what is placed.
    void SetPosition(IGameEntityBehaviour* ige, Point realCoord);
    void SetPosition(IGameEntityBehaviour* ige, Vec3 worldPos);

    // Turns every tower to face its neighbours.
    void AutoTile();
    void Update();
    void Dispose() {}

    const EntityList& Spawned() const { return spawnedEntities; }  // In spawn order.
    const EntityList& Placed() const { return placedEntities; }    // In the order they were placed.
    int NumSpawnedEntities() const { return static_cast<int>(spawnedEntities.size()); }
    int NumPlacedEntities() const { return static_cast<int>(placedEntities.size()); }

    // These four append to the list without clearing it.
    template <class T> void GetEntities(std::vector<T*>& entities) const { GetEntities<T>(AcceptAll, entities); }
    template <class T, class Valid> void GetEntities(Valid valid, std::vector<T*>& entities) const {
        Collect(spawnedEntities, valid, entities);
    }
    template <class T> void GetEntitiesOnBoard(std::vector<T*>& entities) const {
        GetEntitiesOnBoard<T>(AcceptAll, entities);
    }
    template <class T, class Valid> void GetEntitiesOnBoard(Valid valid, std::vector<T*>& entities) const {
        Collect(placedEntities, valid, entities);
    }

    template <class T = IGameEntityBehaviour> T* GetEntityAt(Point coord) const {
        return FindAt<T>(spawnedEntities, coord);
    }
    template <class T = IGameEntityBehaviour> T* GetEntityOnBoardAt(Point coord) const {
        return FindAt<T>(placedEntities, coord);
    }
    // Finds nothing between two cells.
    template <class T = IGameEntityBehaviour> T* GetEntityAt(float x, float y) const {
        const Point cell(x, y);
        return static_cast<float>(cell.x) == x && static_cast<float>(cell.y) == y ? GetEntityAt<T>(cell) : nullptr;
    }
    template <class T = IGameEntityBehaviour> T* GetEntityOnBoardAt(int x, int y) const {
        return GetEntityOnBoardAt<T>(Point(x, y));
    }

    // Replaces the list by the spawned entities on the four cells around `coord`.
    template <class T> void GetNeighbours(Point coord, std::vector<T*>& neighbours) const {
        neighbours.clear();
        for (IGameEntityBehaviour* entity : spawnedEntities) {
            const Point cell = entity->Data().Coord();
            if (!cell.Below(coord) && !cell.Right(coord) && !cell.Above(coord) && !cell.Left(coord)) continue;
            if (T* neighbour = entity->As<T>()) neighbours.push_back(neighbour);
        }
    }
    template <class T> void GetNeighbours(T* entity, std::vector<T*>& neighbours) const {
        GetNeighbours(entity->Data().Coord(), neighbours);
    }
    template <class T> int CountNeighbours(Point coord) const {
        std::vector<T*> neighbours;
        GetNeighbours(coord, neighbours);
        return static_cast<int>(neighbours.size());
    }
    template <class T> int CountNeighbours(T* entity) const { return CountNeighbours<T>(entity->Data().Coord()); }

    // Plants and houses first, in reverse order, then the others in order. Only the others stay in the input.
    template <class T> static std::vector<T*> SortEntities(std::vector<T*>& entities) {
        std::vector<T*> sorted;
        sorted.reserve(entities.size());
        std::copy_if(entities.rbegin(), entities.rend(), std::back_inserter(sorted), IsPlantOrHouse);
        std::erase_if(entities, IsPlantOrHouse);
        sorted.insert(sorted.end(), entities.begin(), entities.end());
        return sorted;
    }

    static int GetDirIndex(int x, int y);

private:
    static bool AcceptAll(const IGameEntityBehaviour* /*entity*/) { return true; }
    static bool IsPlantOrHouse(const IGameEntityBehaviour* entity);

    template <class T, class Valid> static void Collect(const EntityList& from, Valid& valid, std::vector<T*>& into) {
        for (IGameEntityBehaviour* entity : from) {
            if (T* match = entity->As<T>(); match && valid(match)) into.push_back(match);
        }
    }

    template <class T> static T* FindAt(const EntityList& entities, Point coord) {
        for (IGameEntityBehaviour* entity : entities) {
            if (entity->Data().Coord() != coord) continue;
            if (T* match = entity->As<T>()) return match;
        }
        return nullptr;
    }

    void OnDefaultsLoaded(const NDefaultDataLoaded& msg);
    void OnSetupComplete(const NSetupComplete& msg);
    void OnLevelLoading(const NLevelLoading& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);

    void CompleteFromPrototype(IGameEntityDefinition& definition, EntityType key) const;
    void ReturnToPool(IGameEntityBehaviour& entity);
    void Lift(IGameEntityBehaviour& entity);
    Grid& CurrentGrid() const;

    SceneObject& spawnContainer;
    SceneObject& poolContainer;
    PoolManager<EntityType> poolBoy;
    std::vector<std::shared_ptr<IGameEntityDefinition>> definitions;
    EntityList spawnedEntities;
    EntityList placedEntities;
    ModuleRefs* modules = nullptr;
    std::unique_ptr<EntitySelector> selector;
    std::unique_ptr<AutoTiler> autoTiler;
    std::unique_ptr<EntityFactory> factory;
    std::unique_ptr<EntityUpdater> updater;
};

}  // namespace Corvane::Managers
