#pragma once

#include "engine/math/Vector.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Owner.h"

#include <functional>

namespace Engine {

class SceneObject;
struct TweenState;

// A handle to a change that runs over frame time and dies with its target. It may be dropped or kept; once the tween
// is over, calls on it do nothing. Tweens step in the order they were made, so the newest has the last word.
class Tween {
public:
    Tween() = default;
    // `step` gets the eased share of the way, from the end of the delay on.
    Tween(const Owner* target, float seconds, std::function<void(float)> step);

    Tween SetEase(Ease ease);  // OutQuad unless set.
    Tween SetDelay(float seconds);
    // Plays it that many times (-1: for ever), every other time backwards if `yoyo`.
    Tween SetLoops(int loops, bool yoyo = false);
    Tween OnComplete(std::function<void()> callback);
    // For a callback that belongs to someone who may end before the target.
    Tween OnComplete(const Owner* owner, std::function<void()> callback);

    bool IsActive() const;
    // Jumps to the end and runs the callback.
    void Complete();
    // Stops where it is, without the callback.
    void Kill();

private:
    Ref<TweenState> state;
};

void CompleteTweens(const Owner* target);
void KillTweens(const Owner* target);
bool IsTweening(const Owner* target);

// Takes a number, vector or colour from what `get` says when the tween begins to `to`.
template <class T, class Get, class Set> Tween TweenValue(const Owner* target, Get get, Set set, T to, float seconds) {
    return Tween{target, seconds, [get, set, to, from = T{}, begun = false](float t) mutable {
                     if (!std::exchange(begun, true)) from = get();
                     set(t == 1 ? to : LerpUnclamped(from, to, t));
                 }};
}

// How far out a punch is at share `t` of its time, from 1 to -elasticity: out, then swings that die away.
float PunchOffset(float t, float seconds, int vibrations, float elasticity);

// Knocks a value out by `punch` and lets it swing back, `vibrations` times a second.
template <class T, class Get, class Set>
Tween PunchValue(const Owner* target, Get get, Set set, T punch, float seconds, int vibrations = 10,
                 float elasticity = 1) {
    return Tween{target, seconds,
                 [=, rest = T{}, begun = false](float t) mutable {
                     if (!std::exchange(begun, true)) rest = get();
                     set(rest + punch * PunchOffset(t, seconds, vibrations, elasticity));
                 }}
        .SetEase(Ease::Linear);
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
// Each Euler angle turns the short way round.
Tween TweenRotation(SceneObject& object, Vec3 degrees, float seconds);
Tween TweenLocalRotation(SceneObject& object, Vec3 degrees, float seconds);
Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrations = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrations = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrations = 10, float elasticity = 1);
Tween DelayedCall(const Owner* owner, float seconds, std::function<void()> callback);

// The frame loop's side.
void StepTweens();

}  // namespace Engine
