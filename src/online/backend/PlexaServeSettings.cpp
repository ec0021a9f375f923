/*
 * Reads the backend's settings from the deployment, with 5 retries and 20 as the request timeout
 * unless set otherwise.
 */
#include "online/backend/PlexaServeSettings.h"

#include "engine/platform/Deployment.h"
#include "engine/scene/PerRun.h"

namespace Plexa::Serve {

using namespace Engine::Deployment;

PlexaServeSettings& PlexaServeSettings::instance() {
    return Engine::PerRun<PlexaServeSettings>();
}

PlexaServeSettings::PlexaServeSettings()
    : useStaging(GetBool("useStaging")), IsVerbose(GetBool("IsVerbose")), Retries(GetInt("Retries", 5)),
      productionServer(GetString("productionServer")), stagingServer(GetString("stagingServer")),
      probeUrl(GetString("probeUrl")), requestTimeout(GetInt("requestTimeout", 20)) {}

void PlexaServeSettings::SetServer(std::string url) {
    if (std::ranges::count(url, '/') == 2) url += '/';
    (useStaging ? stagingServer : productionServer) = std::move(url);
}

}  // namespace Plexa::Serve
