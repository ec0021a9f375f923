/*
 * Keeps a local pose and derives the world pose from the chain of parents. Setters mark the object
 * and its descendants as moved, and only when a value really changes; WorldMatrix does the work at
 * the next request. World setters convert into the parent's space and then go through the local
 * ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off the
// left side, where Rotation puts it.
void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Mat4& Transform::WorldMatrix() const {
    if (moved) {
        const Mat4 local = Compose(localPosition, localRotation, localScale);
        // Asking the parent first also brings all ancestors up to date, so an unmoved object never
        // hangs under a moved one. MarkMoved relies on this when it stops early.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        moved = false;
        ++poseVersion;
    }
    return worldMatrix;
}

std::uint32_t Transform::PoseVersion() const {
    WorldMatrix();
    return poseVersion;
}

// Undoes the poses from the root downwards, each in the order move, rotation, scale. For a root at
// x = 10 with scale 2 and no rotation, world x = 14 gives (14 - 10) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::MarkMoved() {
    // Whatever hangs under a moved object is marked already.
    if (std::exchange(moved, true)) return;
    for (Transform* child : children) child->MarkMoved();
}

Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

}  // namespace Engine
