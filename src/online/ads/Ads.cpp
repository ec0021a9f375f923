/*
 * Answers ad requests with an alert whose two buttons report to the handler given at creation.
 * When Play returns false no callback follows, so the caller must carry on by itself.
 */
#include "online/ads/Ads.h"

#include "engine/platform/Deployment.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Log.h"
#include "engine/scene/PerRun.h"
#include "framework/localization/Loc.h"
#include "messages/Forward.h"

namespace Corvane {
namespace {

constexpr int titleText = 2040;
constexpr int messageText = 2041;
constexpr int skipText = 2042;
constexpr int continueText = 1013;

struct Notice {
    bool given = false;
};

}  // namespace

AdsMobile::AdsMobile(IAdsHandler& resultHandler) : handler(resultHandler) {
    // The exchange marks the notice as given and returns the earlier mark, so only the first
    // service without placeholder cards logs it.
    if (Deployment::GetBool("placeholderAds") || std::exchange(PerRun<Notice>().given, true)) return;
    Log::Warning("This platform does not support ads: levels start without them");
}

bool AdsMobile::IsReady(const std::string& /*placementID*/) const {
    return Deployment::GetBool("placeholderAds");
}

bool AdsMobile::Play(const std::string& placementID) {
    if (!IsReady(placementID)) return false;
    const AlertButton finish{Loc::Get(continueText), AlertButton::Role::Positive,
                             [&to = handler] { to.OnAdFinished(); }};
    // Both actions refer to the handler itself, not to this object, so it is the handler that must
    // still exist when a button is pressed.
    const AlertButton skip{Loc::Get(skipText), AlertButton::Role::Negative, [&to = handler] { to.OnAdSkipped(); }};
    Dialogs::ShowAlert({Loc::Get(titleText), Loc::Get(messageText), {finish, skip}}, &handler);
    return true;
}

std::unique_ptr<IAds> Ads::Init(IAdsHandler& handler) {
    return std::make_unique<AdsMobile>(handler);
}

}  // namespace Corvane
