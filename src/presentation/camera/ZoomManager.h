#pragma once

#include "engine/physics/BoxCollider.h"
#include "framework/Messenger.h"
#include "messages/InputMessages.h"
#include "messages/StartupMessages.h"

#include <vector>

namespace Corvane {

// The camera zooms smoothly, while the game thinks in three zoom levels. This maps one to the other, announces the
// house in focus at the closest level, and brings the player's ear nearer as the view closes in.
class ZoomManager : public Listener {
public:
    ZoomManager();

    CameraZoomLevel GetZoomLevel(float factor) const;
    // NONE gives the present factor.
    float GetZoomValue(CameraZoomLevel level) const;

private:
    void OnSetupComplete(const NSetupComplete& msg);
    void OnCameraZoomed(const NCameraZoomChange& msg);
    void OnCameraMoved(const NCameraPositionChange&) { UpdateFocus(); }
    void UpdateFocus();
    BoxCollider* NearestHouse();

    CameraZoomLevel zoomLevel = CameraZoomLevel::OVERVIEW;
    float zoom = 0;
    Ref<BoxCollider> focusedCollider;
    Ref<SceneObject> focusPoint;
    Ref<SceneObject> camera;
    Ref<SceneObject> anchor;
    Ref<SceneObject> audioListener;
    std::vector<BoxCollider*> nearby;
};

}  // namespace Corvane
