/*
 * Receives level links of both forms and starts the level that they name. Either receiver extracts
 * the hash with LevelLink and passes it to StartLinkedLevel, which checks it, waits for privacy
 * consent and then for the backend client before LevelServer takes over.
 */
#include "online/links/LinkReceivers.h"

#include "engine/platform/Log.h"
#include "messages/PrivacyConsent.h"
#include "online/LevelServer.h"
#include "online/backend/PlexaServe.h"
#include "online/backend/PlexaServeCall.h"
#include "online/links/LevelLink.h"

namespace Corvane {
namespace {

using Plexa::Serve::PlexaServe;
using Plexa::Serve::PlexaServeCall;

// A call made while the client is still starting would go out without the id that the server asks for.
Routine StartWhenConnected(std::string hash) {
    while (!PlexaServe::State().isInited && !PlexaServe::State().InternetFailed) co_await NextFrame();
    // The level is requested even without a session.
    PlexaServeCall::WaitForAuth([hash](bool /*hasSession*/) { LevelServer::StartLevelFromHash(hash, false); });
}

void StartLinkedLevel(Component& receiver, std::optional<std::string_view> hash) {
    if (!hash || !LevelLink::IsHash(*hash)) return Log::Warning("The link names no level");
    // The hash is a view into the link, which may be gone when consent comes, so the callback
    // keeps a copy.
    PrivacyConsent::WhenGiven(
        &receiver, [&receiver, level = std::string(*hash)] { receiver.StartRoutine(StartWhenConnected(level)); });
}

}  // namespace

void Deeplinks::onDeeplink(const std::string& url) {
    Log::Info("onDeeplink " + url);
    StartLinkedLevel(*this, LevelLink::DeepHash(url));
}

void FirebaseLinks::OnStart() {
    if (SubscribeIfAvailable()) return;
    // Subscribing is tried once more after the repair, and only that second failure is logged.
    Links::FixDependencies(this, [this] {
        if (!SubscribeIfAvailable()) Log::Error("Could not resolve the dependencies of dynamic links: Unavailable");
    });
}

bool FirebaseLinks::SubscribeIfAvailable() {
    dependencyStatus = Links::CheckDependencies();
    if (dependencyStatus != Links::DependencyStatus::Available) return false;
    Links::Subscribe(Links::Kind::Dynamic, this, [this](const std::string& link) { OnLinkReceived(link); });
    return true;
}

void FirebaseLinks::OnLinkReceived(const std::string& link) {
    if (link.empty()) return;
    Log::Info("Invite received: Deep Link: " + link);
    StartLinkedLevel(*this, LevelLink::DynamicHash(link));
}

}  // namespace Corvane
