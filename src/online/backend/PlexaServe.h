#pragma once

#include "online/backend/DeviceID.h"

#include <functional>
#include <optional>

namespace Plexa::Serve {

// The backend client's standing: whether the device is online, and who the backend takes it for.
class PlexaServe {
public:
    // The session and the token live in memory only, and are never logged.
    struct Standing {
        bool isInited = false;
        std::string sessionID;  // Empty until the backend has granted one.
        std::string psToken;
        std::optional<DeviceID::DeviceAuth> deviceId;
        bool InternetFailed = false;  // In the probe that ended last.
        bool DidTestInternet = false;
    };

    static Standing& State();

    // Probes the connection; once online, loads the device id and authenticates. After a failure it may be tried again.
    static void Init();
    // Calls back once, with true when online. An earlier success is taken on trust unless `forceRetry` is set.
    static void WaitForInternet(std::function<void(bool)> callback, bool forceRetry);

    static void SetPsToken(std::string token) { State().psToken = std::move(token); }
    static void InvalidateUser();
};

struct GooglePlay {
    // Sets up the play services, through which sign-in, leaderboards and achievements go afterwards.
    static void GetGooglePlayAuth();
};

}  // namespace Plexa::Serve
