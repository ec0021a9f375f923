/*
 * Turns the .play files of a folder into one test each, and checks what the script language says
 * when a script fails. The path is relative, so the tests have to run from the folder that holds
 * tests/play.
 */
#include "play/script/Script.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Corvane::Play {
namespace {

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator("tests/play"))
        if (file.path().extension() == ".play") names.push_back(file.path().stem());
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

class Script : public testing::TestWithParam<std::string> {};

TEST_P(Script, RunsThrough) {
    PlaySession game;
    EXPECT_NO_THROW(RunScriptFile(game, "tests/play/" + GetParam() + ".play"));
}

// GoogleTest allows no hyphen in a test's name. Two scripts that differ only in - and _ would
// clash.
INSTANTIATE_TEST_SUITE_P(Play, Script, testing::ValuesIn(ScriptNames()), [](const auto& script) {
    std::string name = script.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(ScriptLanguage, AFailureNamesItsLineAndItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# A comment.\n\nwait 0  # Another.\ndance", "script:4: there is no command dance"},
        {"tap 1", "usage: tap X Y"},
        {"wait soon", "soon is not a number"},
        {"tap-ui \"No such", "a quote is not closed"},
        {"tap-ui \"No such\"", "No such is not there"},
        {"tap 1 1", "no level is loaded"},
        {"load nowhere", "the level nowhere does not load"},
        {"expect level == null\nexpect won == true", "script:2: expected won == true, but it is false"},
        {"expect level < 1", "but it is null"},
        {"expect luck == 1", "there is no luck"},
        {"wait-until totalStars > 0 0.1", "but it is 0"},
    };
    // One game serves all the cases, so none may leave a level loaded: later ones expect level to
    // be null.
    PlaySession game;
    for (const auto& [script, reason] : cases) {
        const auto run = [&game, text = script] { RunScriptText(game, text); };
        EXPECT_THAT(run, testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace Corvane::Play
