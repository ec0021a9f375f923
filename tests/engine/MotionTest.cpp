/*
 * Checks routines, tweens, queued touches and curves by advancing a headless run and looking at
 * the result. Most tests let callbacks add to one string, so its contents show what ran and in
 * which order. Resetting the owner in mid-test shows that work bound to it ends with it.
 */
#include "engine/host/HeadlessRun.h"
#include "engine/math/Curve.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Faults.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

Routine Append(std::string& text, char letter, float delay) {
    co_await Seconds(delay);
    if (letter == '!') throw std::runtime_error("on purpose");
    text += letter;
}

// The word is taken by value because the routine outlives the call, while the text must outlive
// the routine. The '>' shows that the body began, even if no letter follows.
Routine Spell(std::string& text, std::string word) {
    text += '>';
    for (const char letter : word) co_await Append(text, letter, 0.5f);
}

struct MotionTest : testing::Test {
    std::string text;
    HeadlessRun run;
    std::optional<Owner> owner{std::in_place};
};

TEST_F(MotionTest, RoutineRunsNestedWaitsUntilItsOwnerDies) {
    const RoutineHandle routine = StartRoutine(&*owner, Spell(text, "abc"));
    // At 60 frames a second, 29 frames fall just short of the first half-second wait, and 60
    // complete two.
    run.Frames(29);
    EXPECT_EQ(text, ">");
    run.Frames(31);
    EXPECT_EQ(text, ">ab");
    owner.reset();
    run.Wait(1);
    EXPECT_EQ(text, ">ab");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(MotionTest, RoutineEndsOnAFailureOrWithItsObjectSwitchedOff) {
    // The throw comes from the nested routine and ends Spell as well, so 'a' is never added.
    StartRoutine(&*owner, Spell(text, "!a"));
    SceneObject& object = SceneObject::Create("Host");
    object.AddComponent<Component>().StartRoutine(Spell(text, "b"));
    object.SetActive(false);
    // Switching the object on again does not revive the routine: 'b' stays out.
    object.SetActive(true);
    run.Wait(2);
    EXPECT_EQ(text, ">>");
    EXPECT_EQ(FaultCount(), 1);
}

TEST_F(MotionTest, TweenStartsFromWhereItsDelayFindsTheValue) {
    SceneObject& object = SceneObject::Create("Mover");
    TweenPosition(object, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1).OnComplete([&] { text += "done"; });
    run.Wait(0.5);
    object.SetPosition({6, 0, 0});
    run.Wait(1);
    // The tween starts at 1 s from x = 6. Half a second later it is halfway to 10, at 8; starting
    // from 0 would give 5.
    EXPECT_NEAR(object.Position().x, 8, 0.01f);
    CompleteTweens(&object);
    // Running on shows that a completed tween does not report "done" twice.
    run.Wait(1);
    EXPECT_EQ(object.Position().x, 10);
    EXPECT_EQ(text, "done");

    PunchScale(object, Vec3{1}, 0.5f);
    run.Wait(0.1);
    EXPECT_NEAR(object.LocalScale().x, 2, 0.01f);
    run.Wait(0.5);
    EXPECT_EQ(object.LocalScale(), Vec3{1});
}

TEST_F(MotionTest, TweenDiesWithItsTarget) {
    Tween tween = Tween{&*owner, 1, [&](float) { text += "step"; }}.OnComplete([&] { text += "done"; });
    owner.reset();
    run.Wait(2);
    // Completing a tween whose owner is gone calls neither the step nor the completion.
    tween.Complete();
    EXPECT_EQ(text, "");
}

TEST_F(MotionTest, TapQuickerThanAFrameIsSeenGoingDownAndUp) {
    // Both events are queued before any frame runs, yet each phase gets a frame of its own.
    InputQueue::Get().Press(0, {5, 5});
    InputQueue::Get().Release(0, {5, 5});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        run.Frames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    run.Frames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Curve, WrapsOutsideItsKeys) {
    // The line rises 2 per unit up to key 4. At 5, clamping holds 8, looping reads time 1 and
    // gives 2, and ping-pong reads time 3 and gives 6.
    Curve curve = Curve::Linear(0, 0, 4, 8);
    for (const auto& [mode, expected] :
         {std::pair{WrapMode::ClampForever, 8.0f}, {WrapMode::Loop, 2.0f}, {WrapMode::PingPong, 6.0f}}) {
        curve.postWrapMode = mode;
        EXPECT_FLOAT_EQ(curve.Evaluate(5), expected);
    }
}

}  // namespace
}  // namespace Engine
