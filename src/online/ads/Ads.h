#pragma once

#include "engine/scene/Owner.h"

#include <memory>
#include <string>

namespace Corvane {

// Hears how an advertisement has ended.
class IAdsHandler : public Engine::Owner {
public:
    virtual ~IAdsHandler() = default;
    virtual void OnAdFinished() = 0;
    virtual void OnAdSkipped() = 0;
    virtual void OnAdFailed() = 0;
};

// The ad service. An empty id names its default placement.
class IAds {
public:
    virtual ~IAds() = default;
    virtual bool IsReady(const std::string& placementID) const = 0;
    // False when no advertisement is ready, and then none is shown.
    virtual bool Play(const std::string& placementID) = 0;
};

// The service of a build without an ad network. It has nothing to show, and says so once a run, unless the deployment
// switches on "placeholderAds": then every placement has a plain card, which can be finished or skipped.
class AdsMobile : public IAds {
public:
    explicit AdsMobile(IAdsHandler& resultHandler);

    bool IsReady(const std::string& placementID) const override;
    bool Play(const std::string& placementID) override;

private:
    IAdsHandler& handler;
};

namespace Ads {
std::unique_ptr<IAds> Init(IAdsHandler& handler);
}

}  // namespace Corvane
