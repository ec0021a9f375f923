// tovara-server: the community server on its own, for players on several machines.
#include "engine/platform/Sockets.h"
#include "server/CommunityServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <fmt/core.h>
#include <iostream>
#include <limits>

namespace {

using namespace Corvane::Server;

// The exit status is 1 when something threw while the server was set up or running, and 2 when the
// command line was refused. A stop by signal and a call for help both end with 0.
constexpr int failed = 1;
constexpr int badUsage = 2;

// Each option is bound to a field by reference and written during the parse, so the options must
// outlive it. The values in brackets in these help texts are plain words and do not follow the
// defaults in ServerOptions.
void Describe(CLI::App& command, ServerOptions& options) {
    command.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    command.add_option("--data-dir", options.dataFolder, "Where the database is kept")->required()->type_name("DIR");
    command.add_option("--host", options.host, "The address to listen on (127.0.0.1)")->type_name("ADDRESS");
    command.add_option("--public-url", options.publicUrl, "Where players reach it, for links and pictures")
        ->type_name("URL");
    command.add_option("--country", options.country, "The country code that /ip.php answers (NO)")->type_name("CODE");
    // Behind a proxy on the same machine every connection comes from loopback, so the header is
    // what still tells the players apart.
    command.add_flag("--trust-proxy", options.trustProxy,
                     "Take the client's address from X-Forwarded-For when the request comes from loopback");
}

void DescribeLimits(CLI::App& command, Limits& limits) {
    // The help text takes the field's value at the moment of the call, so this has to run before
    // the parse to show the default: a field that holds 20 adds "(20)". Zero is accepted, negative
    // numbers are not.
    const auto count = [&](const char* name, std::int64_t& value, const char* meaning) {
        command.add_option(name, value, fmt::format("{} ({})", meaning, value))
            ->check(CLI::NonNegativeNumber)
            ->type_name("N")
            ->group("Limits");
    };
    count("--new-devices-per-hour", limits.newDevicesPerAddress, "New devices from one address in an hour");
    count("--uploads-per-device", limits.uploadsPerDevice, "Uploads by one device in a day");
    count("--uploads-per-address", limits.uploadsPerAddress, "Uploads from one address in a day");
    count("--votes-per-hour", limits.votesPerAddress, "Votes from one address in an hour");
    // The size may carry a unit, and false makes KB mean 1024 bytes, so `64MB` is stored as
    // 67108864.
    command.add_option("--data-limit", limits.dataBytes, "The most that the database with its pictures may take")
        ->transform(CLI::AsSizeValue(false))
        ->type_name("BYTES")
        ->group("Limits")
        ->capture_default_str();
}

void DescribePatience(CLI::App& command, Patience& patience) {
    // Takes a bare number of seconds from 1 to 86400, which is one day; 0 is refused.
    const auto seconds = [&](const char* name, std::chrono::seconds& value, const char* meaning) {
        command.add_option(name, value, fmt::format("{} ({})", meaning, value.count()))
            ->check(CLI::Range(1, 24 * 60 * 60))
            ->type_name("SECONDS")
            ->group("Connections");
    };
    seconds("--request-deadline", patience.requestDeadline, "A request must have arrived whole this soon");
    seconds("--idle-close", patience.idleClose, "A connection on which nothing moves is closed this soon");
    // The lower bound matters: ServeUntilStopped divides by connectionsPerAddress, so a 0 must not
    // get through. For 1000 connections at 50 to an address it reports 20 addresses.
    const auto count = [&](const char* name, int& value, const char* meaning) {
        command.add_option(name, value, fmt::format("{} ({})", meaning, value))
            ->check(CLI::Range(1, std::numeric_limits<int>::max()))
            ->type_name("N")
            ->group("Connections");
    };
    count("--connections-per-address", patience.connectionsPerAddress, "Connections that one address may hold at once");
    // The unit is turned into bytes for the check, which knows plain numbers only: `64KB` passes
    // as 65536, and 0 is refused.
    const auto bytes = [&](const char* name, std::size_t& value, const char* meaning) {
        command.add_option(name, value, meaning)
            ->transform(CLI::AsSizeValue(false))
            ->check(CLI::PositiveNumber)
            ->type_name("BYTES")
            ->group("Connections")
            ->capture_default_str();
    };
    bytes("--held-bytes", patience.heldBytes,
          "What all connections may make the server hold together, an eighth of it kept for small requests");
    bytes("--held-bytes-per-address", patience.heldBytesPerAddress,
          "What the requests and answers of one address may hold");
    count("--checks-per-address", patience.checksPerAddress, "Uploads of one address that may be under way at once");
}

void ServeUntilStopped(const ServerOptions& options) {
    // Blocked before the server's threads exist, so that they arrive here and nowhere else.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // New threads inherit this mask. A signal that comes while the server is still being built
    // stays pending, and sigwait below then returns at once.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    Engine::Sockets::OpenFileLimit(true);
    const CommunityServer server(options);
    // On the error stream, as whoever started the server may read only the first line of the other.
    std::cerr << fmt::format("tovara-server: holds {} connections at once, {} to an address, so that {} addresses "
                             "fill it\n",
                             server.MostConnections(), options.patience.connectionsPerAddress,
                             server.MostConnections() / options.patience.connectionsPerAddress);
    // The flush is needed because the next step blocks: into a pipe, the line would otherwise sit
    // in the buffer while its reader waits for it. It is printed after the server has been built,
    // so a failure there leaves this stream empty.
    std::cout << "Serving " << server.Url() << std::endl;
    int received = 0;
    // Either signal ends the wait, and which one it was makes no difference. The function then
    // returns normally, so the server's destructor runs, which the default action of these signals
    // would skip.
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App command("Keeps and serves the community's levels.", "tovara-server");
        ServerOptions options;
        // All three must run before the parse, as an option that has not been described is refused
        // as unknown.
        Describe(command, options);
        DescribeLimits(command, options.limits);
        DescribePatience(command, options.patience);
        try {
            command.parse(argc, argv);
        } catch (const CLI::ParseError& mistake) {
            // A call for help also arrives as a ParseError. The library's exit prints the help or
            // the complaint and returns 0 for help only, so `--port 70000` ends with badUsage in
            // place of the library's own code.
            return command.exit(mistake) == 0 ? 0 : badUsage;
        }
        ServeUntilStopped(options);
        return 0;
    } catch (const std::exception& failure) {
        // Reached by what is thrown outside the parse, such as while the server is being built.
        std::cerr << "tovara-server: " << failure.what() << '\n';
        return failed;
    }
}
