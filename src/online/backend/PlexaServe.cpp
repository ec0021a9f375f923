/*
 * Brings the backend client up and holds its shared state. Init probes the connection in a routine
 * on CoroutineHelper; on success it sets up the play services, loads the device id and signs in.
 * Calls and link receivers read the outcome from State.
 */
#include "online/backend/PlexaServe.h"

#include "engine/platform/Http.h"
#include "engine/platform/PlayServices.h"
#include "engine/scene/PerRun.h"
#include "framework/D.h"
#include "online/backend/CoroutineHelper.h"
#include "online/backend/PlexaServeCall.h"
#include "online/backend/PlexaServeSettings.h"

namespace Plexa::Serve {

using namespace Engine;
using PlexaGames::D;

namespace {

constexpr int probeAttempts = 3;
constexpr double longestProbe = 8;

// The callback is taken by value, so it lives in the routine across its waits.
Routine Probe(std::function<void(bool)> callback) {
    const PlexaServeSettings& settings = PlexaServeSettings::instance();
    bool online = false;
    for (int attempt = 0; attempt < probeAttempts && !online; ++attempt) {
        HttpRequest request;
        // Only the first attempt uses the probe page; the others ask the backend itself, so a
        // blocked page alone does not count as offline.
        request.url = attempt == 0 && !settings.probeUrl.empty() ? settings.probeUrl : settings.Server();
        request.timeout = std::min(settings.requestTimeout, longestProbe);
        HttpResponse response;
        co_await Http::Fetch(request, response);
        online = response.Succeeded();
        if (!online) D::Err("WWW ERROR:", response.error);
    }
    if (!online) D::Err("Failed all attemtps to connect to internet");
    // Set before the callback, which may read them.
    PlexaServe::State().DidTestInternet = true;
    PlexaServe::State().InternetFailed = !online;
    callback(online);
}

}  // namespace

PlexaServe::Standing& PlexaServe::State() {
    return PerRun<Standing>();
}

void PlexaServe::Init() {
    if (State().isInited) return;
    if (PlexaServeSettings::instance().IsVerbose) D::Log("Init PlexaServe, wait for internet");
    const auto finish = [](bool online) {
        if (!online) return D::Err("Cannot init PlexaServe because there is no internet connection");
        GooglePlay::GetGooglePlayAuth();
        // Must precede Authenticate, whose call runs Init again and would start another probe. The
        // device id is loaded in between, so that the sign-in can carry it.
        State().isInited = true;
        DeviceID::GetDeviceAuth();
        PlexaServeCall::Authenticate();
    };
    WaitForInternet(finish, true);
}

void PlexaServe::WaitForInternet(std::function<void(bool)> callback, bool forceRetry) {
    if (!forceRetry && State().DidTestInternet && !State().InternetFailed) return callback(true);
    CoroutineHelper::Instance().StartRoutine(Probe(std::move(callback)));
}

// The device id stays, so the next call, finding no session, can sign in with it.
void PlexaServe::InvalidateUser() {
    State().psToken.clear();
    State().sessionID.clear();
}

void GooglePlay::GetGooglePlayAuth() {
    PlayServices::Activate();
}

}  // namespace Plexa::Serve
