#pragma once

#include "framework/Point.h"
#include "messages/EntityType.h"
#include "messages/Enums.h"

#include <optional>
#include <vector>

// Entities on the board: their coming and going, construction, selection, repairs and icons.
namespace Corvane {

// Taken from its pool and built, but not yet on the board.
struct NSpawnedEntity {
    IGameEntityBehaviour* entity = nullptr;
};

struct NPlacedEntity {
    IGameEntityBehaviour* entity = nullptr;
};

struct NWillRemoveEntity {
    IGameEntityBehaviour* entity = nullptr;
};

struct NRemovedEntity {
    IGameEntityBehaviour* entity = nullptr;
};

// Removed at the player's wish, so it is refunded.
struct NDeletedEntity {
    IGameEntityBehaviour* entity = nullptr;
};

// An edit button was tapped: ADD builds at `coord`, CONNECT links `entity` with what stands there.
struct CConnectCable {
    Point coord{};
    GenericStatus mode{};
    ICircuitEntityBehaviour* entity = nullptr;
};

struct CAddEntity {
    EntityType type{};
    Point coord{};
    ICircuitEntityBehaviour* neighbour = nullptr;  // Linked with the new entity both ways, if given.
};

// Wires the entity's new link.
struct CConnectEntity {
    ICircuitEntityBehaviour* entity = nullptr;
};

struct CDeleteEntity {
    IGameEntityBehaviour* entity = nullptr;
};

struct CSetEntityBuildSize {
    EntityType size{};  // A tower size, or TRANSFORMER.
};

// The tower has its mesh and rotation.
struct NCableReady {
    CableBehaviour* cable = nullptr;
};

struct CSelectEntity {
    IGameEntityBehaviour* entity = nullptr;
    bool byUser = false;
};

struct CDeselectEntity {};

// Only these may be selected. No list at all lifts the limit.
struct CLimitEntitySelect {
    std::optional<std::vector<IGameEntityBehaviour*>> entities{};
};

struct NSelectedEntity {
    EntityType type{};  // The base kind only.
    IGameEntityBehaviour* entity = nullptr;
};

struct NDeselectedEntity {
    IGameEntityBehaviour* entity = nullptr;
};

// The player may, or may no longer, delete it.
struct NLockedEntity {
    IGameEntityBehaviour* entity = nullptr;
    bool locked = false;
};

struct NBreakDownEntity {
    ICircuitEntityBehaviour* entity = nullptr;
};

struct NOverloadedEntity {
    ICircuitEntityBehaviour* entity = nullptr;
};

struct QRepairRequest {
    IGameEntityBehaviour* entity = nullptr;
    float duration = 0;        // Game seconds.
    RepairJob* job = nullptr;  // The answer, which stays empty when no worker is in stock.
};

struct NRepairJobUpdated {
    IGameEntityBehaviour* entity = nullptr;
    GenericStatus status{};  // BEGIN or END.
};

struct NEntityNotification {
    EntityNotificationType type{};
    IGameEntityBehaviour* entity = nullptr;
    bool show = false;
};

struct CSetNotificationIconAlpha {
    bool updateAll = false;  // Every icon, not only the entity's.
    bool reset = false;      // Also where that raises the alpha.
    IGameEntityBehaviour* entity = nullptr;
    float alpha = 0;
};

struct NEntityMessage {
    IGameEntityBehaviour* entity = nullptr;
};

}  // namespace Corvane
