/*
 * Runs the built program from a shell and judges it by its exit status and its output. The cases
 * are wrong arguments, a missing or lost display, a click in the real window and a damaged level.
 * Run replaces the output with each call, so a test has to look at it before the next one.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/System.h"
#include "play/script/PlaySession.h"
#include "ui/menu/NodeMapPanel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

// These start the real program, as a player would.
namespace Corvane {
namespace {

using testing::HasSubstr;

struct ProgramTest : testing::Test {
    // The command finds the program in $GAME and a folder of its own in $DATA. Returns its exit status.
    int Run(const std::string& command) {
        setenv("GAME", (System::ExecutableFolder() / "tovara").c_str(), 1);
        setenv("DATA", folder.Path().c_str(), 1);
        // Clears the variables first, so that the program does not find the desktop of whoever
        // runs the tests. A command can set one again, as the case with the dummy driver does.
        const std::string line = "unset SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR; " + command;
        // The redirection applies to the last command of the line, so in a chain the program under
        // test has to come last.
        const int result = std::system((line + " >\"$DATA/output\" 2>&1").c_str());
        output = Files::Read(folder.Path() + "/output").value();
        // The -1 means that the shell itself did not exit normally. No test expects that status.
        return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsToldInOneLine) {
    // Status 2 goes with arguments that cannot be understood, status 1 with surroundings in which
    // the program cannot start.
    const struct {
        const char* command;
        int status;
        const char* complaint;
    } cases[] = {
        {R"("$GAME" --sise 800x600)", 2, "--sise"},
        {R"("$GAME" --size 800)", 2, "WIDTHxHEIGHT"},
        {R"("$GAME" --size 0x-600)", 2, "WIDTHxHEIGHT"},
        {R"("$GAME" --data-dir "$DATA")", 1, "no display"},
        {R"(SDL_VIDEODRIVER=dummy "$GAME" --data-dir "$DATA")", 1, "OpenGL ES 3.0"},
        {R"(echo '<fontconfig/>' >"$DATA/none"; FONTCONFIG_FILE="$DATA/none" "$GAME" --data-dir "$DATA")", 1, "font"},
    };
    for (const auto& [command, status, complaint] : cases) {
        EXPECT_EQ(Run(command), status) << command;
        EXPECT_THAT(output, HasSubstr(complaint));
        // Counts line ends, so a second line of complaint fails the case.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    EXPECT_EQ(Run(R"("$GAME" --help)"), 0);
    EXPECT_THAT(output, HasSubstr("--fullscreen"));
}

TEST_F(ProgramTest, AClickInItsWindowAcceptsTheTermsAndClosingItEndsWell) {
    constexpr glm::ivec2 window{640, 360};
    glm::ivec2 button;
    {
        // Plays the start in this process, in a window of the same size, to learn where the button
        // lies. The block ends the rehearsal before the real program starts.
        Play::PlaySession rehearsal({.size = window});
        ASSERT_TRUE(rehearsal.WaitUntil(NodeMapPanel::DidLoadMenu, 20));
        rehearsal.Wait(1);
        // Above its label.
        button = rehearsal.PointOfUi("PrivacyPanel/Card/Buttons/Accept") + Vec2{0, 12};
    }
    // The rehearsal counts y from the bottom and the script from the top, so a y of 100 becomes
    // 360 - 1 - 100 = 259.
    ASSERT_EQ(Run(fmt::format(
                  R"(xvfb-run -a -s "-screen 0 800x600x24" tests/desktop/click_and_close.py "$GAME" "$DATA" {} {})",
                  button.x, window.y - 1 - button.y)),
              0)
        << output;

    // Has to exist before the setting is read: it runs on the data folder the program used, so the
    // answer is what that program stored.
    const HeadlessRun nextStart({.dataFolder = folder.Path()});
    EXPECT_EQ(Settings::GetInt("DidApprovePrivacy"), 1);
}

TEST_F(ProgramTest, LosingTheDisplayEndsItWithAWordAndNoCrash) {
    EXPECT_EQ(Run(R"(sh tests/desktop/lose_display.sh "$GAME" "$DATA")"), 1) << output;
    EXPECT_THAT(output, HasSubstr("The connection to the display was lost"));
}

// A program takes the assets that lie beside it, so a copy of both can be damaged at will.
TEST_F(ProgramTest, ADamagedLevelIsLeftOutAndTheRestCanBePlayed) {
    // The shell ends the variable's name at the hyphen, so this copies the file tovara-play. The
    // first level is then cut short in the copy, and the script, read from standard input, loads a
    // different one.
    EXPECT_EQ(Run(R"(cp -r "$GAME-play" assets "$DATA" &&
                     echo '{"torn' >"$DATA/assets/Levels/01_01_grunnleggende.json" &&
                     printf 'start\nexpect map.openLevels == 1\nload 01_03_tutorial\nplay\n' | "$DATA/tovara-play" -)"),
              0)
        << output;
    EXPECT_THAT(output, HasSubstr("Leaving out the level 01_01_grunnleggende"));
}

}  // namespace
}  // namespace Corvane
