#pragma once

#include "server/Limits.h"
#include "server/Patience.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Corvane::Server {

struct ServerOptions {
    std::filesystem::path dataFolder{};
    std::string host = "127.0.0.1";
    int port = 0;             // 0 takes any free one.
    std::string publicUrl{};  // Where players reach it, when that is not its own address.
    std::string country = "NO";
    Limits limits{};
    Patience patience{};
    // Behind a proxy on this machine, whose X-Forwarded-For then names the client. The proxy's own connections are not
    // capped: it holds its slow clients itself.
    bool trustProxy = false;
};

// The community server on the web. It answers on threads of its own from its making to its end, in plain HTTP, and no
// client that is slow to ask keeps the others waiting.
class CommunityServer {
public:
    // Throws when the port or the database cannot be opened.
    explicit CommunityServer(const ServerOptions& options);
    ~CommunityServer();

    // The endpoint as players are to call it, ending in a slash.
    const std::string& Url() const;
    // The connections that it holds at once, of all addresses together.
    int MostConnections() const;

private:
    class Site;
    std::unique_ptr<Site> site;
};

}  // namespace Corvane::Server
