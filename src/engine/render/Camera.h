#pragma once

#include "engine/render/Forward.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

// Looks along its object's forward axis and fills the screen, or its target. The conversions are plain arithmetic and
// work with the camera switched off and without any graphics device.
class Camera : public Component {
public:
    // The enabled camera marked `isMain`, if there is one.
    static Camera* Main();
    // The enabled cameras, in the order they were switched on.
    static std::span<Camera* const> All();

    View GetView() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return float(PixelWidth()) / float(PixelHeight()); }

    // In these z is the distance ahead of the camera. The viewport runs from (0, 0) at the lower left to (1, 1).
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const { return GetView().WorldToViewport(point); }
    Vec3 ViewportToWorldPoint(Vec3 point) const { return GetView().ViewportToWorld(point); }
    Ray ScreenPointToRay(Vec2 point) const;

    bool isMain = false;
    bool orthographic = false;
    float fieldOfView = 60;      // Degrees from the bottom of the picture to its top.
    float orthographicSize = 5;  // Half the height of the picture, in units of the world.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // A camera with a higher depth draws later.
    LayerMask cullingMask = allLayers;
    bool clearsColor = true;  // False draws over the pictures of lower cameras, and shares their effects.
    Color backgroundColor;
    RenderTargetPtr target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 PixelScale() const { return Vec3(PixelWidth(), PixelHeight(), 1); }
};

}  // namespace Engine
