#include "app/BackendConnection.h"

#include "engine/platform/Files.h"
#include "framework/D.h"
#include "online/backend/PlexaServe.h"
#include "online/backend/PlexaServeSettings.h"
#include "server/CommunityServer.h"

namespace Corvane {

using namespace Plexa::Serve;

BackendConnection::BackendConnection() {
    if (PlexaServeSettings::instance().Server().empty()) StartOwnServer();
    PlexaServe::Init();
}

BackendConnection::~BackendConnection() = default;

// Without it the community is merely offline, which is no reason to keep the player from the campaign.
void BackendConnection::StartOwnServer() {
    PlexaServeSettings& settings = PlexaServeSettings::instance();
    settings.probeUrl.clear();
    try {
        ownServer = std::make_unique<Server::CommunityServer>(Server::ServerOptions{Engine::Files::DataFolder()});
        settings.SetServer(ownServer->Url());
    } catch (const std::exception& failure) {
        PlexaGames::D::Err("The community server could not start in", Engine::Files::DataFolder().string() + ":",
                           failure.what());
    }
}

}  // namespace Corvane
