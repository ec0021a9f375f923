/*
 * Starts the desktop game from its command line. The arguments are parsed into one Options record,
 * from which Play sets up a window, a log and an application, and then runs frames until the
 * application quits. Failures travel as exceptions up to main, which turns them into an exit
 * status.
 */
#include "content/Content.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/LogFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "online/backend/PlexaServeSettings.h"
#include "online/links/LevelLink.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <random>

namespace {

constexpr int failed = 1;
constexpr int badUsage = 2;

struct Options {
    Engine::RunOptions run;
    std::optional<glm::ivec2> windowSize;  // The full screen without.
    bool fullscreen = false;
    bool demo = false;
    std::string server;
    std::string player;
    std::string link;
};

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    // The last conversion catches text after the height: 1280x720 gives 2 and passes, 1280x720p
    // gives 3 and fails. Five characters per number keep the values within an int.
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    // A size outside the limits differs from its clamped self: 100x720 becomes 320x720 and is
    // refused.
    if (!isPair || size != glm::clamp(size, {320, 200}, {8192, 8192}))
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, from 320x200 to 8192x8192");
    return size;
}

// The command keeps references into the record, which must therefore outlive the parse.
void Describe(CLI::App& command, Options& options) {
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen, also with --size (the default without)");
    command.add_flag("--demo", options.demo, "Let the game play one level by itself, over and over");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
            "Play in a window of that size, such as 1280x720, which shrinks to fit the screen")
        ->type_name("WxH");
    command.add_option("--data-dir", options.run.dataFolder, "Where progress and settings are kept")->type_name("DIR");
    command.add_option("--device", options.run.deviceModel, "Choose effects and resolution as on that device")
        ->type_name("MODEL");
    command.add_option("--server", options.server, "Use that community server, and not the game's own")
        ->type_name("URL");
    command.add_option("--player", options.player, "Your name on leaderboards and uploaded levels")->type_name("NAME");
    // The excluded option is looked up by name among those already added, so --demo has to come
    // first.
    command.add_option("LINK", options.link, "A link to a community level, to play it at once")->excludes("--demo");
}

void Play(Options options) {
    using namespace Engine;
    Fonts::Load();
    // False only for --size without --fullscreen.
    const bool fullscreen = options.fullscreen || !options.windowSize;
    DesktopHost host("Tovara", options.windowSize.value_or(glm::ivec2{1280, 720}), fullscreen);
    host.SetIcon("Sprites/Tovara");
    // The log and the application both use this folder, so the default is filled in before either
    // exists.
    if (options.run.dataFolder.empty()) options.run.dataFolder = DesktopHost::UserDataFolder("Tovara");
    // Declared before the application, and so closed after it is destroyed.
    const LogFile logFile(std::filesystem::path(options.run.dataFolder) / "log.txt");
    options.run.seed = std::random_device()();

    Application application(host, options.run);
    if (!options.server.empty()) Plexa::Serve::PlexaServeSettings::instance().SetServer(options.server);
    if (!options.player.empty()) Deployment::Set("playerName", options.player);
    if (!options.link.empty()) Corvane::LevelLink::Open(options.link);
    Corvane::Content::RegisterContent();
    Scenes::Load(options.demo ? "Demo" : "Game");
    while (!application.IsQuitting()) application.RunFrame();
}

int Complain(const std::exception& failure, int status) {
    std::fprintf(stderr, "tovara: %s\n", failure.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Tovara: keep the power grid at 50 Hz.", "tovara");
    // The handlers go from the narrowest type to the widest: Success is itself a ParseError, and a
    // request such as --help must not count as bad usage.
    try {
        Options options;
        Describe(command, options);
        command.parse(argc, argv);
        Play(options);
        return 0;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const CLI::ParseError& mistake) {
        return Complain(mistake, badUsage);
    } catch (const std::exception& failure) {
        return Complain(failure, failed);
    }
}
