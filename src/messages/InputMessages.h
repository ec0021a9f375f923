#pragma once

#include "engine/math/Vector.h"
#include "framework/Point.h"
#include "messages/EntityType.h"
#include "messages/Enums.h"

#include <string>

// Touches on the world that the interface did not take, and the game camera.
namespace Corvane {

struct NPointerDown {
    const PointerEventData* pointerData = nullptr;
    LayerName layer{};
};

struct NPointerUp {
    const PointerEventData* pointerData = nullptr;
    LayerName layer{};
};

struct NPointerClick {
    const PointerEventData* pointerData = nullptr;
    LayerName layer{};
    SceneObject* sceneObject = nullptr;
    IGameEntityBehaviour* entity = nullptr;
};

// Sent in place of a second NPointerClick.
struct NPointerDoubleClick {
    const PointerEventData* pointerData = nullptr;
    LayerName layer{};
    SceneObject* sceneObject = nullptr;
    IGameEntityBehaviour* entity = nullptr;
};

// One row of a table that binds keys to building.
struct BuildKey {
    std::string info{};
    int code = 0;
    EntityType entityType{};
    GenericStatus mode{};
};

struct NPointerDownBuild {
    const PointerEventData* pointerData = nullptr;
    BuildKey key{};
    IGameEntityBehaviour* entity = nullptr;
};

struct NCameraPositionChange {
    Vec3 cameraPosition{};
};

struct NCameraZoomChange {
    float cameraZoom = 0;  // 0 zoomed out, 1 zoomed in.
    CameraZoomLevel cameraZoomLevel{};
};

struct NZoomLevelChange {
    CameraZoomLevel zoomLevel{};
};

// The house in focus at the closest zoom, or none.
struct NFocusedEntityChanged {
    IGameEntityBehaviour* entity = nullptr;
};

struct CZoomToCoord {
    Point coord{};
    CameraZoomLevel zoomLevel{};
};

struct CCameraFocus {
    IGameEntityBehaviour* entity = nullptr;
    bool positionIsWorldSpace = false;
    Vec3 position{};
    float zoom = 0;
};

}  // namespace Corvane
