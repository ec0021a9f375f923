#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Shapes.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

// An axis doubles as the index of its part of a vector.
enum Axis : int { Horizontal, Vertical };

// Places in a rectangle, as shares of its size from the lower left: for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchor

// The rectangle of an interface element. Two anchors span a part of the parent's rectangle; the element is larger than
// that by its size delta, and its pivot lies the anchored position away from the same spot of the span. It keeps its
// object's local position up to date, and follows when someone moves the object instead.
class RectTransform final : public Component {
public:
    // The enabled canvas components of this object, so that walking a canvas needs no search for them.
    struct Parts {
        Canvas* canvas = nullptr;  // This one also while it is off.
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Control* control = nullptr;
        Layout* layout = nullptr;
        LayoutElement* element = nullptr;
        ContentFitter* fitter = nullptr;
    };

    // Adds one to an object that has none.
    static RectTransform& Of(SceneObject& object) { return object.GetOrAddComponent<RectTransform>(); }
    RectTransform* Parent() const;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 newPivot);
    void SetSizeDelta(Vec2 delta);
    void SetSizeDelta(Axis axis, float delta);
    void SetAnchoredPosition(Vec2 position);
    // Puts the lower left and upper right corners that far from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    // Covers the parent but for a margin.
    void Stretch(Vec2 margin = {});

    Vec2 Size() const { return area.Size(); }
    const Rect& LocalRect() const { return area; }
    // Lower left, upper left, upper right, lower right. On a screen canvas, world positions are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return Object().TransformPoint({area.Center(), 0}); }
    // Where a screen point falls in this rectangle's plane. The camera is that of a world canvas, else none.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera = nullptr) const;

    // The layouts' side. They keep to a size that was set by hand (above 0), and do not count as setting one.
    float FixedSize(Axis axis) const { return sizeSetByHand[axis]; }
    bool IsArranged() const;
    void Arrange(Axis axis, float fromLeftOrTop, float size);
    void FitTo(Axis axis, float size);

    Parts parts;

private:
    void OnCreate() override { Place(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect AnchorSpan() const;
    Vec2 PointIn(const Rect& span) const { return span.min + span.Size() * pivot; }
    void FollowObject();
    void Place(bool byLayout = false);

    Vec2 anchorMin = Anchor::center;
    Vec2 anchorMax = Anchor::center;
    Vec2 pivot = Anchor::center;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 sizeSetByHand;

    Rect area;
    Vec2 placedAt;
    const SceneObject* placedUnder = nullptr;
};

// Base of the components that work on the rectangle of their object.
class CanvasComponent : public Component {
public:
    RectTransform& GetRect() const { return rect ? *rect : *(rect = &RectTransform::Of(Object())); }

private:
    mutable RectTransform* rect = nullptr;
};

}  // namespace Engine
