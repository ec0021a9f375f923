#pragma once

#include <memory>

namespace Corvane {

namespace Server {
class CommunityServer;
}

// Brings the backend client online. When no server address is set, the game is its own community: it runs the server
// in this process, on loopback, with its database in the data folder. Must not exist before the terms are accepted.
class BackendConnection {
public:
    BackendConnection();
    ~BackendConnection();

private:
    void StartOwnServer();

    std::unique_ptr<Server::CommunityServer> ownServer;
};

}  // namespace Corvane
