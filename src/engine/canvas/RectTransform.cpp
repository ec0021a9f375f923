/*
 * Turns anchors, pivot and size delta into a rectangle around the pivot and a local position for
 * the object. The setters store their values and end in Place, which takes up any move made on the
 * object itself, writes the position and passes a changed rectangle on to the children. Sizes set
 * by hand invalidate the layouts; these answer through Arrange and FitTo, which place without
 * invalidating the same rectangle again.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Layout.h"
#include "engine/render/Camera.h"

namespace Engine {

RectTransform* RectTransform::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Object().LocalPosition();
    if (local == placedAt) return anchoredPosition;
    // Under the same parent, a move of the object shifts the anchored position: at 5, moved by 3,
    // it reads 8. Under another parent the old offset means nothing, so it is measured from the
    // new span.
    return Object().Parent() == placedUnder ? anchoredPosition + (local - placedAt) : local - PointIn(AnchorSpan());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // Both are compared because layouts change sizeDelta alone.
    if (sizeDelta == delta && sizeSetByHand == delta) return;
    sizeDelta = sizeSetByHand = delta;
    Place();
    Layouts::Invalidate(*this);
}

void RectTransform::SetSizeDelta(Axis axis, float delta) {
    sizeDelta[axis] = sizeSetByHand[axis] = delta;
    Place();
    Layouts::Invalidate(*this);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (AnchoredPosition() == position && placedUnder == Object().Parent()) return;
    FollowObject();
    anchoredPosition = position;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, as the position needs the new sizeDelta: offsets of 10 and -10 give a
    // delta of -20 and, with a centred pivot, a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch(Vec2 margin) {
    SetAnchors(Anchor::bottomLeft, Anchor::topRight);
    SetOffsets(margin, -margin);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {corner(area.min.x, area.min.y), corner(area.min.x, area.max.y), corner(area.max.x, area.max.y),
            corner(area.max.x, area.min.y)};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, axisForward};
    const Mat4& world = Object().WorldMatrix();
    // Solves for x and y along the object's axes and z along the ray. There is no answer when the
    // ray runs parallel to the plane, and a negative z lies behind the camera.
    const glm::mat3 axes{Vec3{world[0]}, Vec3{world[1]}, -ray.direction};
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3{world[3]});
    if (camera && solution.z < 0) return std::nullopt;
    return Vec2{solution};
}

bool RectTransform::IsArranged() const {
    if (!Object().ActiveSelf() || (parts.element && parts.element->IgnoresLayout())) return false;
    const RectTransform* parent = Parent();
    return parent && parent->parts.layout;
}

void RectTransform::Arrange(Axis axis, float fromLeftOrTop, float size) {
    FollowObject();
    anchorMin[axis] = anchorMax[axis] = Anchor::topLeft[axis];
    sizeDelta[axis] = size;
    // Vertical positions count down from the top: 10 from the top, size 30 and a centred pivot
    // give 15 - 10 - 30 = -25.
    anchoredPosition[axis] = size * pivot[axis] + (axis == Horizontal ? fromLeftOrTop : -fromLeftOrTop - size);
    Place(true);
}

void RectTransform::FitTo(Axis axis, float size) {
    sizeDelta[axis] = size - AnchorSpan().Size()[axis];
    Place(true);
}

void RectTransform::OnEnable() {
    Layouts::Invalidate(*this);
}

void RectTransform::OnDisable() {
    if (RectTransform* parent = Parent(); parent && parent->parts.layout) Layouts::Invalidate(*parent);
}

void RectTransform::OnParentChanged() {
    Place();
    Layouts::Invalidate(*this);
}

void RectTransform::OnChildrenChanged() {
    if (parts.layout) Layouts::Invalidate(*this);
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = Parent();
    if (!parent) return {};
    return {parent->area.min + parent->Size() * anchorMin, parent->area.min + parent->Size() * anchorMax};
}

void RectTransform::FollowObject() {
    // Must come before the two lines below, since it compares the object with the old placedAt and
    // placedUnder.
    anchoredPosition = AnchoredPosition();
    placedAt = Object().LocalPosition();
    placedUnder = Object().Parent();
}

void RectTransform::Place(bool byLayout) {
    FollowObject();
    const Rect span = AnchorSpan();
    if (const Vec2 local = PointIn(span) + anchoredPosition; local != placedAt) {
        placedAt = local;
        Object().SetLocalPosition({local, Object().LocalPosition().z});
    }

    const Vec2 size = span.Size() + sizeDelta;
    const Rect placed{-size * pivot, size * (1.0f - pivot)};
    // Children depend on this rectangle alone, so the walk down ends where it stays the same.
    if (std::exchange(area, placed) == placed) return;
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Place();
    }
    if (!byLayout && (parts.layout || parts.fitter)) Layouts::Invalidate(*this);
}

}  // namespace Engine
