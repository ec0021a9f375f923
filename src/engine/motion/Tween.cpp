/*
 * Keeps the running tweens in one PerRun list and steps them once a frame. A Tween handle refers
 * to its TweenState there, and the setters change that state and return the handle for chaining.
 * StepTweens adds the frame's time to each live tween, which passes an eased share to its step
 * function until its loops are used up. An empty or dead target is the one sign that a tween is
 * over; entries are erased only at the end of StepTweens, so code called by a tween may end others
 * or start new ones.
 */
#include "engine/motion/Tween.h"

#include "engine/platform/Time.h"
#include "engine/scene/Faults.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/SceneObject.h"

#include <list>

namespace Engine {

struct TweenState : Owner {
    void Advance(float delta) {
        elapsed += delta;
        if (elapsed < 0) return;
        // A tween without length completes on its first step after the delay, even one set to loop
        // for ever, which also keeps the division below from zero. The small slack stops rounding
        // from costing an extra frame.
        if (seconds <= 0 || (loops >= 0 && elapsed >= seconds * float(loops) - 1e-4f)) return Complete();
        const float laps = elapsed / seconds;
        // With 2 seconds and 2.5 elapsed, laps is 1.25: a repeating tween is at 0.25 of its way, a
        // yoyo one at 0.75 on the way back.
        step(Eased(ease, yoyo ? PingPong(laps, 1) : Repeat(laps, 1)));
    }

    void Complete() {
        // The target is emptied before the step and the callback run, so a second Complete from
        // inside either returns here and the callback cannot run twice.
        if (!std::exchange(target, {}).IsAlive()) return;
        // The last value skips the easing, so it is exactly 0 or 1. A yoyo of 2 loops ends where
        // it began, one of 3 at the far end; an endless one (-1) that is completed by hand goes to
        // the far end too.
        step(yoyo && loops % 2 == 0 ? 0.0f : 1.0f);
        if (callbackOwner.IsAlive() && callback) callback();
    }

    Lifetime target;  // Empty once the tween is over.
    std::function<void(float)> step;
    float seconds = 0;
    float elapsed = 0;  // Negative during the delay.
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool yoyo = false;
    Lifetime callbackOwner;
    std::function<void()> callback;
};

namespace {

struct Tweens {
    std::list<TweenState> all;
};

// Tweens that a visit starts are left out of it.
template <class Visit> void ForEachTween(Visit visit) {
    // The count is taken up front, and a list keeps its iterators valid while new tweens are
    // appended. A tween that an earlier visit ended is passed over.
    auto& all = PerRun<Tweens>().all;
    auto tween = all.begin();
    for (std::size_t left = all.size(); left > 0; --left, ++tween)
        if (tween->target.IsAlive()) visit(*tween);
}

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

Tween Glide(SceneObject& object, Getter get, Setter set, Vec3 to, float seconds) {
    return TweenValue(&object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

Tween Turn(SceneObject& object, Getter get, Setter set, Vec3 to, float seconds) {
    // Shifts the start by whole turns so that plain interpolation goes the short way. From 350 to
    // 10 the difference is 20, so it starts at -10 and passes 0 instead of going back through 180.
    const auto nearestStart = [&object, get, to] {
        const Vec3 now = (object.*get)();
        return to - Vec3{DeltaAngle(now.x, to.x), DeltaAngle(now.y, to.y), DeltaAngle(now.z, to.z)};
    };
    return TweenValue(&object, nearestStart, std::bind_front(set, &object), to, seconds);
}

Tween Punch(SceneObject& object, Getter get, Setter set, Vec3 punch, float seconds, int vibrations, float elasticity) {
    return PunchValue(&object, std::bind_front(get, &object), std::bind_front(set, &object), punch, seconds, vibrations,
                      elasticity);
}

}  // namespace

Tween::Tween(const Owner* target, float seconds, std::function<void(float)> step)
    : state(PerRun<Tweens>().all.emplace_back()) {
    state->target = Lifetime{target};
    state->seconds = seconds;
    state->step = std::move(step);
}

Tween Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    // Time in the delay is negative elapsed time, so what a frame runs past the delay counts
    // towards the tween. On a tween under way this also rewinds it.
    if (state) state->elapsed = -seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, bool yoyo) {
    if (!state) return *this;
    state->loops = loops;
    state->yoyo = yoyo;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    // The tween's own state serves as the callback's owner, so the callback lasts as long as the
    // tween does.
    return OnComplete(state.Get(), std::move(callback));
}

Tween Tween::OnComplete(const Owner* owner, std::function<void()> callback) {
    if (!state) return *this;
    state->callbackOwner = Lifetime{owner};
    state->callback = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return state && state->target.IsAlive();
}

void Tween::Complete() {
    if (state) state->Complete();
}

void Tween::Kill() {
    if (state) state->target = {};
}

void CompleteTweens(const Owner* target) {
    ForEachTween([&](TweenState& tween) {
        if (tween.target.Is(target)) tween.Complete();
    });
}

void KillTweens(const Owner* target) {
    ForEachTween([&](TweenState& tween) {
        if (tween.target.Is(target)) tween.target = {};
    });
}

bool IsTweening(const Owner* target) {
    return std::ranges::any_of(PerRun<Tweens>().all, [&](const TweenState& tween) { return tween.target.Is(target); });
}

float PunchOffset(float t, float seconds, int vibrations, float elasticity) {
    const int swings = std::max(2, TruncateToInt(float(vibrations) * seconds));
    const auto turningPoint = [&](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0f;
        const float reach = 1 - float(swing - 1) / float(swings);
        return swing % 2 == 1 ? reach : -reach * elasticity;
    };
    const float place = Clamp01(t) * float(swings);
    const int swing = FloorToInt(place);
    return Lerp(turningPoint(swing), turningPoint(swing + 1), Eased(Ease::OutQuad, place - float(swing)));
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
    return Glide(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
    return Glide(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
    return Glide(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenRotation(SceneObject& object, Vec3 degrees, float seconds) {
    return Turn(object, &Transform::EulerAngles, &Transform::SetEulerAngles, degrees, seconds);
}

Tween TweenLocalRotation(SceneObject& object, Vec3 degrees, float seconds) {
    return Turn(object, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds);
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrations, float elasticity) {
    return Punch(object, &Transform::LocalPosition, &Transform::SetLocalPosition, punch, seconds, vibrations,
                 elasticity);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrations, float elasticity) {
    return Punch(object, &Transform::LocalScale, &Transform::SetLocalScale, punch, seconds, vibrations, elasticity);
}

Tween PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrations, float elasticity) {
    return Punch(object, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds, vibrations,
                 elasticity);
}

Tween DelayedCall(const Owner* owner, float seconds, std::function<void()> callback) {
    // The step does nothing; the tween serves as a timer. If the owner goes first, the callback is
    // never run.
    return Tween{owner, seconds, [](float) {}}.OnComplete(std::move(callback));
}

void StepTweens() {
    ForEachTween([](TweenState& tween) { Guarded([&] { tween.Advance(Time::Delta()); }); });
    PerRun<Tweens>().all.remove_if([](const TweenState& tween) { return !tween.target.IsAlive(); });
}

}  // namespace Engine
