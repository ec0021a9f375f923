#pragma once

#include <string>

namespace Plexa::Serve {

// Where the backend is and how to talk to it, from the deployment settings of the same names.
struct PlexaServeSettings {
    // Read on the first use of a run.
    static PlexaServeSettings& instance();

    PlexaServeSettings();

    // Every call is posted to exactly this address, and a level's link is this address and its hash.
    const std::string& Server() const { return useStaging ? stagingServer : productionServer; }
    // From now on the backend is there. A bare host gets the slash that parts it from a level's hash.
    void SetServer(std::string url);

    bool useStaging;
    bool IsVerbose;
    int Retries;  // How often one call may authenticate anew after a 401.
    std::string productionServer;
    std::string stagingServer;
    std::string probeUrl;  // A page that is always there. Without one, only the backend is probed.
    double requestTimeout;
};

}  // namespace Plexa::Serve
