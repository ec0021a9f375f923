/*
 * Hands clicks to FacebookTovara or opens a link; the banner reads its link from the deployment
 * settings at each click and ignores pointers that aren't primary.
 */
#include "online/social/SocialButtons.h"

#include "engine/platform/Application.h"
#include "engine/platform/Deployment.h"
#include "online/social/FacebookTovara.h"

namespace Corvane {

void FacebookBtn::OnClick() {
    FacebookTovara::ShareGame();
}

std::string zubBanner::Link() {
    return Deployment::GetString("siblingStoreLink");
}

void zubBanner::OnPointerClick(PointerEventData& data) {
    if (data.IsPrimary()) Application::Get().OpenUrl(Link());
}

void adButton::OnClick() {
    Application::Get().OpenUrl(link);
}

}  // namespace Corvane
