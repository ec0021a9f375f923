/*
 * Starts the social network's SDK on construction and shares the game's store link on request,
 * with the outcomes going to the log.
 */
#include "online/social/FacebookTovara.h"

#include "engine/platform/Deployment.h"
#include "engine/platform/Log.h"
#include "engine/platform/SocialNetwork.h"
#include "online/TovaraNativeShare.h"

#include <fmt/core.h>

namespace Corvane {
namespace {

void OnInitComplete() {
    SocialNetwork::IsInitialized() ? SocialNetwork::ActivateApp() : Log::Error("Failed to Initialize the Facebook SDK");
}

void OnShared(const SocialNetwork::ShareResult& result) {
    // A cancelled share is logged here as well, possibly with an empty error text.
    if (result.cancelled || !result.error.empty()) return Log::Info("ShareLink Error: " + result.error);
    Log::Info(result.postId.empty() ? "ShareLink success!" : result.postId);
}

}  // namespace

FacebookTovara::FacebookTovara() {
    // If the SDK is already running, the app is activated directly; otherwise OnInitComplete does
    // it once Init has succeeded.
    SocialNetwork::IsInitialized() ? SocialNetwork::ActivateApp() : SocialNetwork::Init(this, OnInitComplete);
}

std::string FacebookTovara::StoreLink() {
    return Deployment::GetString("storeLink");
}

void FacebookTovara::ShareGame() {
    Log::Info(fmt::format("Sharing {}, initialised: {}", StoreLink(), SocialNetwork::IsInitialized()));
    SocialNetwork::ShareLink(TovaraNativeShare::SheetLabels(), StoreLink(), OnShared);
}

}  // namespace Corvane
