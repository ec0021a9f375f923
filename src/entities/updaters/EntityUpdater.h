#pragma once

#include "entities/updaters/CableUpdater.h"
#include "entities/updaters/PowerUpdaters.h"
#include "messages/LevelMessages.h"

#include <vector>

namespace Corvane::Managers {

// The link between the solved circuit and the entities. Each frame it hands every entity on the board to the updater
// of its kind, and it passes the weather on to plants and houses.
class EntityUpdater : public Listener {
public:
    explicit EntityUpdater(ModuleRefs& modRefs);

    void Update();

    // Asks for an icon over an entity, or for it to go.
    static void Notify(IGameEntityBehaviour& entity, bool show, EntityNotificationType type);
    static void HideNotification(IGameEntityBehaviour& entity) { Notify(entity, false, EntityNotificationType::NONE); }
    static bool IsUnderConstruction(const IGameEntityBehaviour& entity);
    static bool IsBroken(const IGameEntityBehaviour& entity);

private:
    void UpdateWeather(const NWeatherUpdated& msg);
    void PlacedEntity(const NPlacedEntity& msg);
    void ApplyWeather(IGameEntityBehaviour& entity) const;
    void UpdateEntity(IGameEntityBehaviour& entity);

    ModuleRefs& modules;
    // A copy of the board for one frame's walk, since a listener may change the board under it.
    std::vector<IGameEntityBehaviour*> entities;
    CableUpdater cables;
    SwedenUpdater sweden;
};

}  // namespace Corvane::Managers
