#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Engine {

class SceneObject;

// The place of a scene object: its pose relative to its parent and, worked out on demand, in the world.
class Transform {
public:
    SceneObject* Parent() const { return parent; }
    // In sibling order. Copy the list before a loop that moves or adds children.
    const std::vector<SceneObject*>& Children() const { return children; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * axisRight; }
    Vec3 Up() const { return Rotation() * axisUp; }
    Vec3 Forward() const { return Rotation() * axisForward; }
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const;
    // Changes whenever the world matrix does, for those who keep something derived from it.
    std::uint32_t PoseVersion() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    Transform() = default;
    ~Transform() = default;
    void MarkMoved();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;

private:
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable std::uint32_t poseVersion = 0;
    mutable bool moved = true;
};

// Divides axis by axis; an axis squashed to nothing gives 0.
Vec3 Unscale(Vec3 vector, Vec3 scale);

}  // namespace Engine
