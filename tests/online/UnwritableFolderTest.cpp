/*
 * Starts the game with a data folder that can't be created and checks that one alert names that
 * folder, that a level can still be played and that the log tells of the missing community server.
 */
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Files.h"
#include "play/script/Script.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvane::Play {
namespace {

TEST(UnwritableDataFolder, IsToldOnceAndTheGameGoesOnOffline) {
    const Support::LogCapture log;
    const TemporaryFolder folder;
    Files::Write(folder.Path() + "/file", "A folder below a file can be made by nobody.");
    PlaySession game({.dataFolder = folder.Path() + "/file/data"});
    game.Wait(1);
    ASSERT_TRUE(Dialogs::OpenAlert());
    EXPECT_THAT(Dialogs::OpenAlert()->message, testing::EndsWith(game.DataFolder()));
    // The first alert must not return after the start; the community door opens another, which has
    // to be closed before the level loads.
    RunScriptText(game, R"(
        tap-ui Alert/Card/Buttons/Positive
        start
        expect-no-ui Alert/Card/Buttons/Positive
        tap-ui Doors/Community
        tap-ui Alert/Card/Buttons/Neutral
        load 01_01_grunnleggende
        play)");
    EXPECT_THAT(log.problems, testing::HasSubstr("The community server could not start"));
}

}  // namespace
}  // namespace Corvane::Play
