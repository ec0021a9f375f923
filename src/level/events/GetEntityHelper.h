#pragma once

#include "level/events/ICameraFocus.h"
#include "messages/EntityType.h"
#include "messages/Forward.h"

namespace Corvane::Events {

// Picks an entity for an event that acts on "some house" or "some tower".
class GetEntityHelper {
public:
    enum class SelectionMode { CLOSEST_TO_CAMERA, RANDOM };

    GetEntityHelper(const EntityManager& entityManager, const ICameraFocus* cameraFocus)
        : entities(entityManager), camera(cameraFocus) {}

    // The filter names what is allowed of each part of a type; a part of which it names nothing is not tested.
    IGameEntityBehaviour* GetEntity(EntityType filter, SelectionMode mode) const;

private:
    const EntityManager& entities;
    const ICameraFocus* camera;
};

}  // namespace Corvane::Events
