/*
 * Saves settings to a temporary folder and reads them back after a restart, file damage, a failed
 * write and a killed process. Restart ends the run and begins another on the same folder, while
 * Settings::Forget drops the values in memory so that the next read comes from disk. The log
 * capture shows whether a problem was reported.
 */
#include "engine/platform/Settings.h"
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

struct SettingsTest : testing::Test {
    void Restart() {
        run.reset();
        run.emplace(RunOptions{.dataFolder = folder.Path()});
    }
    std::filesystem::path File(std::string_view name) const { return std::filesystem::path(folder.Path()) / name; }

    // The log and the folder come before the run so that they outlive it, including whatever it
    // saves as it ends.
    Support::LogCapture log;
    TemporaryFolder folder;
    std::optional<HeadlessRun> run{RunOptions{.dataFolder = folder.Path()}};
};

TEST_F(SettingsTest, ValuesKeepTheirKindAndAreSavedAtSuspendAndQuit) {
    Settings::SetString("text", "blå \"q\"\n");
    run->application.SetSuspended(true);
    // With memory dropped, "text" can only return from what the suspend wrote; the two numbers
    // below depend on the save at quit.
    Settings::Forget();
    Settings::SetInt("whole", -7);
    Settings::SetFloat("real", 2);
    Restart();
    EXPECT_EQ(Settings::GetString("text"), "blå \"q\"\n");
    EXPECT_EQ(Settings::GetInt("whole"), -7);
    EXPECT_EQ(Settings::GetFloat("real"), 2);
    // A value of another kind counts as absent and gives the fallback.
    EXPECT_EQ(Settings::GetInt("real", 5), 5);
    EXPECT_EQ(Settings::GetString("absent", "none"), "none");
    EXPECT_EQ(log.problems, "");
}

TEST_F(SettingsTest, DamagedFilesAreAllKeptAndThePreviousCopyIsUsed) {
    // Saving twice leaves 2 in the current file and 1 in the previous copy, so reading 1 later
    // proves which was used.
    for (const int stars : {1, 2}) {
        Settings::SetInt("stars", stars);
        Settings::Save();
    }
    // A file cut short, an empty one, and well-formed JSON nested 100000 deep, which could exhaust
    // the stack of a recursive reader.
    const std::string damages[] = {"{\"stars\": 2", "",
                                   "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& damage : damages) {
        // The run has to end before the damage is written, as its save at quit could replace it.
        run.reset();
        Files::Write(File("settings.json"), damage);
        Restart();
        EXPECT_EQ(Settings::GetInt("stars"), 1);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Files::Read(File(fmt::format("settings.damaged-{}.json", i + 1))), damages[i]);
}

TEST_F(SettingsTest, FullDiskIsReportedAndLosesNothing) {
    Settings::SetInt("stars", 1);
    Settings::Save();
    const auto saved = Files::Read(File("settings.json"));
    int failures = 0;
    const Owner listener;
    Settings::SaveFailed().Add(&listener, [&] { ++failures; });

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // A file may now grow to 100 bytes, too few for the draft. The hard limit is kept, so that the
    // soft one can be raised again.
    const rlimit full{100, unlimited.rlim_max};
    // Exceeding the limit raises this signal, which would end the process; ignored, the write just
    // fails.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Settings::SetString("draft", std::string(1000, 'x'));
    const bool succeeded = Settings::Save();
    // Restored before any check, since the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(log.problems, testing::HasSubstr("could not be saved in " + folder.Path()));
    EXPECT_EQ(Files::Read(File("settings.json")), saved);
    Restart();
    // The failed save left the draft in memory, and the save at quit wrote it.
    EXPECT_EQ(Settings::GetString("draft").size(), 1000u);
}

// The pipe carries the number of each finished save.
[[noreturn]] void SaveForEver(int pipe) {
    for (int save = Settings::GetInt("save") + 1;; ++save) {
        Settings::SetInt("save", save);
        // The letter follows from the number, 27 giving 'b', so a mix of two saves would show.
        Settings::SetString("bulk", std::string(100000, char('a' + save % 26)));
        // _exit leaves the forked child without running the destructors and exit handlers it
        // shares with the test.
        if (!Settings::Save() || write(pipe, &save, sizeof(save)) < 0) _exit(1);
    }
}

TEST_F(SettingsTest, KillInTheMiddleOfSavingLeavesTheOldOrTheNew) {
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(ends[1]);
        // With this end left open, the draining loop below would never see the end of the pipe.
        close(ends[1]);
        int finished = 0;
        EXPECT_GT(read(ends[0], &finished, sizeof(finished)), 0);
        // The delay grows from 0 to about 6.7 ms, so the kill lands at different points of a save.
        usleep(useconds_t(round * 173));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads up to the last number sent; the final read returns 0 and leaves it in place.
        while (read(ends[0], &finished, sizeof(finished)) > 0) {
        }
        close(ends[0]);

        Settings::Forget();
        const int found = Settings::GetInt("save");
        // One more than reported is possible when the kill falls between the save and the write to
        // the pipe.
        EXPECT_THAT(found, testing::AnyOf(finished, finished + 1));
        EXPECT_TRUE(Settings::GetString("bulk") == std::string(100000, char('a' + found % 26)));
    }
    EXPECT_EQ(log.problems, "");
}

}  // namespace
}  // namespace Engine
