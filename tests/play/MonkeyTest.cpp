/*
 * Plays the game by random input and by two fingers at once, to find places the monkey no longer
 * reaches and touches that select by mistake.
 */
#include "play/script/Monkey.h"

#include "engine/platform/Input.h"
#include "entities/EntitySelector.h"
#include "play/script/Script.h"
#include "ui/camera/TouchCamera.h"

#include <gtest/gtest.h>

namespace Corvane::Play {
namespace {

// For a long run, under the sanitizers: echo "monkey SEED FRAMES" | build/sanitize/bin/tovara-play -
TEST(Monkey, GetsEverywhereAndBreaksNothing) {
    PlaySession game;
    const Monkey::Visits visits = Monkey(game, 1).Play(20'000);
    for (const int frames : {visits.map, visits.levels, visits.editor, visits.community}) EXPECT_GT(frames, 200);
}

TEST(TwoFingers, SelectNothingEvenWhenTheCameraIgnoresTheirPinch) {
    PlaySession game;
    RunScriptText(game, "start\nload 01_03_tutorial\nplay\nlook 4 3");
    game.Modules().touchCamera->LockedFromUserInput = true;
    const Vec2 plant = game.PointOfCell({4, 3}), ground = game.PointOfCell({6, 3});
    InputQueue::Get().Press(1, ground);
    // The finger on the plant comes down last and leaves last, so its release alone would look
    // like a tap on the plant.
    game.Press(plant);
    game.Frames(5);
    InputQueue::Get().Release(1, ground);
    game.Frames(2);
    game.Release();
    EXPECT_FALSE(EntitySelector::CurrentlySelected());

    // A lone tap does select with the camera still locked, so the lock isn't what kept the plant
    // unselected above.
    game.Wait(1);
    game.Tap(plant);
    EXPECT_TRUE(EntitySelector::CurrentlySelected());
}

}  // namespace
}  // namespace Corvane::Play
