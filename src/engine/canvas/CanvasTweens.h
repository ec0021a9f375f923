#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Color.h"
#include "engine/motion/Tween.h"

namespace Engine {

// The target of a rectangle's tweens is its object, as it is for the tweens of a pose: CompleteTweens(&object) and
// KillTweens(&object) reach them all.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);
Tween PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float seconds, int vibrations = 10, float elasticity = 1);

// The target of these is the component.
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);

}  // namespace Engine
