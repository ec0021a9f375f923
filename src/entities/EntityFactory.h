#pragma once

#include "messages/EntityType.h"
#include "messages/Forward.h"

#include <map>
#include <memory>

namespace Corvane::Managers {

// Gives an object the behaviour of one base kind, with the record and its unturned footprint.
class IEntityFactory {
public:
    virtual ~IEntityFactory() = default;
    // None when the record is not of this kind's class.
    virtual IGameEntityBehaviour* CreateInstance(SceneObject& go,
                                                 const std::shared_ptr<IGameEntityDefinition>& def) = 0;
};

// Turns a pooled object into the entity of a record: its behaviour, layer, colliders and rotation.
class EntityFactory {
public:
    explicit EntityFactory(ModuleRefs* modules);

    // None for a missing record, or one whose type is of no single base kind.
    IGameEntityBehaviour* CreateInstance(const std::shared_ptr<IGameEntityDefinition>& definition, SceneObject& go);

private:
    std::map<EntityType, std::unique_ptr<IEntityFactory>> setups;
    ModuleRefs* modules;
};

}  // namespace Corvane::Managers
