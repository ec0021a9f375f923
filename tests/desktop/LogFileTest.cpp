/*
 * Opens a LogFile, writes a plain line, a warning and an error, and compares what reached the
 * terminal with what is in the file and in the one kept from the run before. RunLogging stands for
 * one start of the game, and a second test gives it a path at which no file can be made.
 */
#include "engine/host/desktop/LogFile.h"
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Files.h"
#include "framework/D.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;

// One start of the game with its log in that file: what it wrote to the terminal.
std::string RunLogging(const std::filesystem::path& path, std::string_view name) {
    // Begins before the log is opened, so that a complaint from opening it is caught as well.
    testing::internal::CaptureStderr();
    {
        // The block ends the log before the captured text is taken and before a test reads the
        // file.
        const LogFile log(path);
        PlexaGames::D::Log("On entity placed in", name);
        PlexaGames::D::Warn("A tower is short in", name);
        Log::Error(fmt::format("The disk is full in {}", name));
    }
    return testing::internal::GetCapturedStderr();
}

TEST(LogFileTest, PlainLinesStayOffTheTerminalAndTheRunBeforeIsKeptOnce) {
    const TemporaryFolder folder;
    // The folder "new" does not exist yet, so the log has to make it.
    const std::filesystem::path path = std::filesystem::path(folder.Path()) / "new" / "log.txt";
    for (const char* run : {"run 1", "run 2", "run 3"}) {
        const std::string terminal = RunLogging(path, run);
        EXPECT_THAT(terminal, Not(HasSubstr("On entity placed")));
        // The line names the function that logged it, so renaming RunLogging or its namespace
        // changes this text.
        EXPECT_THAT(terminal, HasSubstr(fmt::format("warning: Engine.RunLogging : A tower is short in {}", run)));
        EXPECT_THAT(terminal, HasSubstr(fmt::format("error: The disk is full in {}\n", run)));
    }

    const std::string last = Files::Read(path).value_or("");
    EXPECT_THAT(last, HasSubstr("Engine.RunLogging : On entity placed in run 3\n"));
    EXPECT_THAT(last, HasSubstr("warning: Engine.RunLogging : A tower is short in run 3\n"));
    EXPECT_THAT(last, HasSubstr("error: The disk is full in run 3\n"));
    // After three starts the log holds run 3, the kept one run 2, and run 1 is gone.
    EXPECT_THAT(last, Not(HasSubstr("run 2")));
    const std::string previous = Files::Read(LogFile::PreviousOf(path)).value_or("");
    EXPECT_THAT(previous, HasSubstr("On entity placed in run 2"));
    EXPECT_THAT(previous, Not(HasSubstr("run 1")));
    // Exactly the log and its predecessor, with no leftovers beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 2);
}

TEST(LogFileTest, WithoutAFileEveryLineGoesToTheTerminal) {
    const TemporaryFolder folder;
    // A plain file where the log's folder should be, so nothing can be created beneath it.
    const std::filesystem::path blocked = std::filesystem::path(folder.Path()) / "file";
    ASSERT_TRUE(Files::Write(blocked, "not a folder"));
    const std::string terminal = RunLogging(blocked / "log.txt", "a blocked folder");
    EXPECT_THAT(terminal, HasSubstr("warning: Cannot write the log to"));
    EXPECT_THAT(terminal, HasSubstr("On entity placed in a blocked folder\n"));
    EXPECT_THAT(terminal, HasSubstr("error: The disk is full in a blocked folder\n"));
}

}  // namespace
}  // namespace Engine
