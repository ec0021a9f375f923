/*
 * Puts the mark components on two objects and lets the scene run: ActiveInEditorOnly must switch
 * its object off, while the others, together on one object, must leave theirs active.
 */
#include "app/SceneMarks.h"

#include "engine/host/HeadlessRun.h"

#include <gtest/gtest.h>

namespace Corvane {
namespace {

TEST(SceneMarks, OnlyTheBuildersAidHidesItsObject) {
    HeadlessRun run;
    SceneObject& aid = SceneObject::Create("Aid");
    aid.AddComponent<ActiveInEditorOnly>();
    SceneObject& marked = SceneObject::Create("Marked");
    marked.AddComponent<NotchMover>();
    marked.AddComponent<AndroidQuitOnEscape>();
    marked.AddComponent<AndroidPermissionsManager>();
    run.Frames();

    EXPECT_FALSE(aid.ActiveSelf());
    EXPECT_TRUE(marked.ActiveSelf());
}

}  // namespace
}  // namespace Corvane
