/*
 * Joins the web server to the backend: each request that the web server hands over is routed by
 * method and path, and the backend or a fixed reply answers it. Both draw on one shared memory
 * count. The public class only forwards to a Site, whose members depend on the order in which they
 * are declared.
 */
#include "server/CommunityServer.h"

#include "level/LevelCheck.h"
#include "server/Backend.h"
#include "server/WebServer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace Corvane::Server {
namespace {

constexpr std::size_t maxRequestBytes = LevelCheck::maxBytes + 2 * Backend::maxPreviewBytes;

std::string EndpointOf(const ServerOptions& options, int port) {
    if (!options.publicUrl.empty()) return options.publicUrl + (options.publicUrl.ends_with('/') ? "" : "/");
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + options.host + "]" : options.host, port);
}

std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    // SQLite creates a missing database file but not its folder, so the folder has to exist before
    // the backend opens the file.
    std::filesystem::create_directories(folder);
    return folder / "community.sqlite";
}

}  // namespace

class CommunityServer::Site {
public:
    explicit Site(const ServerOptions& options)
        : memory(options.patience.heldBytes, options.patience.heldBytesPerAddress, options.patience.KeptForSmall()),
          backend(DatabaseIn(options.dataFolder), {.limits = options.limits, .memory = &memory}),
          countryReply(nlohmann::json{{"countryCode", options.country}}.dump()),
          web({options.host, options.port, options.patience, options.trustProxy, maxRequestBytes, &IsUpload, &memory},
              [this](WebRequest request) { return Answered(request); }) {
        // Asks the web server for the port, because options.port may be 0, which takes any free
        // one.
        url = EndpointOf(options, web.Port());
        backend.SetEndpoint(url);
    }

    std::string url;
    int MostConnections() const { return web.MostConnections(); }

private:
    Answer Answered(WebRequest& request) {
        const std::string& path = request.path;
        std::smatch name;
        if (request.method == "POST" && path == "/") return Post(request);
        if (request.method != "GET" && request.method != "HEAD")
            return Answer::Plain(404, "The request is not understood");
        if (path == "/") return Answer::Plain(200, "This is a Tovara community server");
        if (path == "/ip.php") return {.body = countryReply};
        // The whole path has to match, so "/previews/ab12.jpg" yields "ab12", and a path with a
        // further slash or dot matches neither pattern.
        if (std::regex_match(path, name, previewPath)) return backend.Preview(name.str(1));
        if (std::regex_match(path, name, linkPath)) return backend.LinkPage(name.str(1));
        return Answer::Plain(404, "The request is not understood");
    }

    Answer Post(WebRequest& request) {
        if (!request.form) return Answer::Plain(400, "The form is unreadable");
        // The values fill Call by position and must keep the order of its fields. The form and the
        // two room functions are moved out, so the request no longer holds them afterwards.
        return backend.Post({request.Header("P"),
                             std::move(*request.form),
                             {request.Header("SessionID"), request.Header("Token")},
                             std::time(nullptr),
                             request.client,
                             std::move(request.roomForAnswer),
                             std::move(request.roomForWork)});
    }

    // The check of a level takes long, so uploads wait only behind each other.
    static bool IsUpload(const WebRequest& request) {
        // Has to agree with the route in Answered that leads to Post.
        return request.method == "POST" && request.path == "/" && request.Header("P") == "AddLevelData";
    }

    // What the connections hold and what the checks of stored levels hold, counted together. First, as both the
    // backend's checks and the web's connections take of it until they end.
    Shares memory;
    Backend backend;
    std::string countryReply;
    const std::regex previewPath{R"(/previews/(\w{1,64})\.jpg)"};
    const std::regex linkPath{R"(/(\w{1,64}))"};
    WebServer web;  // Last, so that its workers end before what they use.
};

CommunityServer::CommunityServer(const ServerOptions& options) : site(std::make_unique<Site>(options)) {}

// Defined here, where Site is complete, as unique_ptr needs that to delete it.
CommunityServer::~CommunityServer() = default;

const std::string& CommunityServer::Url() const {
    return site->url;
}

int CommunityServer::MostConnections() const {
    return site->MostConnections();
}

}  // namespace Corvane::Server
