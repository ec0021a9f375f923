// tovara-play: plays a script against the whole game, without a window and as fast as the machine allows.
#include "play/script/Script.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace Corvane::Play;

// A script that fails and a game that cannot run both end with 1, a wrong command line with 2, so
// a caller can tell them apart.
constexpr int failed = 1;
constexpr int badUsage = 2;

// Only binds the options to the two variables. They are filled when the command line is parsed, so
// both must still exist then.
void Describe(CLI::App& command, PlayOptions& options, std::string& script) {
    command.add_option("SCRIPT", script, "A play script, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    command.add_option("--data-dir", options.dataFolder, "The data folder (a fresh temporary one)")->type_name("DIR");
    command
        .add_option_function<std::pair<int, int>>(
            "--size",
            [&](std::pair<int, int> size) {
                // The text is split at the x, so 1280x720 arrives as the pair 1280 and 720. The
                // range holds for both numbers.
                options.size = {size.first, size.second};
            },
            "The screen's size (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(200, 8192))
        ->type_name("WxH");
    command.add_option("--seed", options.seed, "The seed of all chance (1)");
    command.add_option("--device", options.device, "Choose effects and resolution as on that device")
        ->type_name("MODEL");
    command.add_option("--server", options.server, "Use that community server, and not the game's own")
        ->type_name("URL");
    command.add_option("--player", options.player, "The player's name")->type_name("NAME");
    command.add_option("--link", options.link, "The link with which the game is opened")->type_name("LINK");
    command.add_option("--locale", options.locale, "The device's language, such as de (en)");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App command("Plays a script against the whole game, without a window.", "tovara-play");
        PlayOptions options;
        std::string script;
        Describe(command, options, script);
        try {
            command.parse(argc, argv);
        } catch (const CLI::ParseError& mistake) {
            // A request for help also arrives here as an exception, but with code 0, and must not
            // count as wrong usage. The call to exit prints the text in either case.
            return command.exit(mistake) == 0 ? 0 : badUsage;
        }

        // Made only after parsing has succeeded, so a mistyped option does not start a game.
        PlaySession session{options};
        if (script == "-")
            RunScript(session, std::cin, script, std::cout);
        else
            RunScriptFile(session, script);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return failed;
    }
}
