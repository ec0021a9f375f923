#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine {

// Where a picture is taken from, through which lens, and how many pixels it has.
struct View {
    Vec3 position;
    Quat rotation;
    bool orthographic = false;
    float fieldOfView = 60;      // Degrees from the bottom of the picture to its top.
    float orthographicSize = 5;  // Half the height of the picture, in units of the world.
    float nearClip = 0.3f;
    float farClip = 1000;
    int pixelWidth = 1;
    int pixelHeight = 1;
    LayerMask cullingMask = allLayers;
    bool clearsColor = true;
    Color background;

    Vec3 Forward() const { return rotation * axisForward; }
    float Aspect() const { return float(pixelWidth) / float(pixelHeight); }
    Mat4 ViewProjection() const;

    // The viewport runs from (0, 0) at the lower left to (1, 1); z is the distance ahead of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    // Starts on the near plane.
    Ray ViewportRay(Vec2 point) const;

    float PixelsPerUnitAt(Vec3 point) const;

private:
    Vec2 HalfSizeAt(float distance) const;
};

// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = {});

    // May be true for a box just outside a corner, never false for one inside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

// The box around a box that has been moved, turned and scaled.
Bounds Transformed(const Bounds& box, const Mat4& matrix);

}  // namespace Engine
