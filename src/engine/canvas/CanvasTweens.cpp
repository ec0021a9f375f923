/*
 * Makes tweens for rectangles, graphics and canvas groups by handing the tween a way to read the
 * present value and a way to write the next. Rectangles are written through their setters, while
 * colours and alphas are written straight into the component's field.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

namespace Engine {
namespace {

// Both functions hold a reference to the field itself, so the tween must not run on after its
// component is gone.
template <class T> Tween TweenField(const Owner& owner, T& field, T to, float seconds) {
    return TweenValue(
        &owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return TweenValue(
        &rect.Object(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, seconds);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return TweenValue(
        &rect.Object(), [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); }, to,
        seconds);
}

Tween PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float seconds, int vibrations, float elasticity) {
    return PunchValue(
        &rect.Object(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, punch, seconds, vibrations, elasticity);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenField(graphic, graphic.color, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    // Writes only the alpha, which TweenColor writes too, so the two overwrite each other when run
    // together.
    return TweenField(graphic, graphic.color.a, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenField(group, group.alpha, to, seconds);
}

}  // namespace Engine
