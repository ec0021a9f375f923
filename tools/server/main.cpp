// tovara-server: the community server on its own, for players on several machines.
#include "server/CommunityServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

using namespace Corvane::Server;

constexpr int failed = 1;
constexpr int badUsage = 2;

void Describe(CLI::App& command, ServerOptions& options) {
    command.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    command.add_option("--data-dir", options.dataFolder, "Where the database is kept")->required()->type_name("DIR");
    command.add_option("--host", options.host, "The address to listen on (127.0.0.1)")->type_name("ADDRESS");
    command.add_option("--public-url", options.publicUrl, "Where players reach it, for links and pictures")
        ->type_name("URL");
    command.add_option("--country", options.country, "The country code that /ip.php answers (NO)")->type_name("CODE");
}

void ServeUntilStopped(const ServerOptions& options) {
    // Blocked before the server's threads exist, so that they arrive here and nowhere else.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const CommunityServer server(options);
    std::cout << "Serving " << server.Url() << std::endl;
    int received = 0;
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App command("Keeps and serves the community's levels.", "tovara-server");
        ServerOptions options;
        Describe(command, options);
        try {
            command.parse(argc, argv);
        } catch (const CLI::ParseError& mistake) {
            return command.exit(mistake) == 0 ? 0 : badUsage;
        }
        ServeUntilStopped(options);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "tovara-server: " << failure.what() << '\n';
        return failed;
    }
}
