/*
 * Drives the game clock with frames of a fixed 0.25 seconds and writes down what it announces. The
 * fixture's listeners add a dot for a time update, p for a pause and s for a start, so one string
 * shows both number and order.
 */
#include "engine/host/HeadlessRun.h"
#include "framework/Messenger.h"
#include "framework/PlexaTime.h"

#include <gmock/gmock.h>

namespace PlexaGames {
namespace {

using namespace Engine;

struct ClockTest : testing::Test, Listener {
    ClockTest() {
        run.host.frameTime = 0.25;
        SceneObject::Create("Clock").AddComponent<PlexaTimeBehaviour>();
        Messenger::AddListener<NTimeUpdate>(this, [this](const NTimeUpdate&) { heard += '.'; });
        PlexaTime::OnPaused.Add(this, [this] { heard += 'p'; });
        PlexaTime::OnPlaying.Add(this, [this] { heard += 's'; });
    }

    HeadlessRun run;
    std::string heard;
};

TEST_F(ClockTest, NeverCatchesUpOnASystemStop) {
    const std::function<void(bool)> stops[] = {[&](bool stop) { run.application.SetFocused(!stop); },
                                               [&](bool stop) { run.application.SetSuspended(stop); }};
    for (const auto& setStopped : stops) {
        const float before = PlexaTime::time();
        setStopped(true);
        run.Wait(10);
        setStopped(false);
        run.Frames();
        // The first frame after a stop adds no time, and the next adds a normal 0.25. The 10
        // seconds in between are lost on purpose.
        EXPECT_EQ(PlexaTime::deltaTime(), 0);
        run.Frames();
        EXPECT_EQ(PlexaTime::time() - before, 0.25f);
    }
    // Four frames run after the two stops but leave two dots, and a system stop is not announced
    // as a pause.
    EXPECT_EQ(heard, "..");
}

TEST_F(ClockTest, WritingTheFlagIsAnnouncedInTheNextFrame) {
    run.Frames(2);
    PlexaTime::SetPaused(true);
    EXPECT_EQ(heard, "..");
    run.Frames(4);
    PlexaTime::SetPaused(false);
    run.Frames(2);
    PlexaTime::Pause();
    run.Frames(4);
    // Writing the flag is heard a frame later, ahead of that frame's dot, and paused frames give
    // no dots.
    EXPECT_EQ(heard, "..ps..p");
    EXPECT_EQ(PlexaTime::time(), 0.75f);
}

}  // namespace
}  // namespace PlexaGames
