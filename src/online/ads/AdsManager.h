#pragma once

#include "engine/math/Scalar.h"
#include "framework/Prefs.h"
#include "messages/OnlineMessages.h"
#include "online/ads/Ads.h"

#include <optional>

namespace Corvane {

class IGeolocation;

// Decides whether an advertisement comes before a level starts, and holds the level's command back until it is over.
// They are paced by a count of requests, by a group that each device draws once, and by a wait after each one. A device
// in Norway, or one whose country could not be found, never shows any.
class AdsManager : public IAdsHandler {
public:
    using Receiver = void (*)(const DeferredMessage&);

    void Create(std::unique_ptr<IPrefs> settings, IGeolocation& geolocation, std::unique_ptr<IAds> service);
    void OnNextMessage(Receiver receiver);
    // The game's receiver: it puts the command on the bus.
    static void Dispatch(const DeferredMessage& message);

    void OnShowAd(const CShowAd& msg);

    void OnAdFinished() override { Pass(); }
    void OnAdSkipped() override { Pass(); }
    void OnAdFailed() override { Pass(); }

private:
    void OnCountryKnown(const std::string& country);
    void Init();
    bool CountRequest();
    void Pass();

    std::unique_ptr<IAds> ads;
    std::unique_ptr<IPrefs> prefs;
    std::vector<Receiver> onNextMsg;
    std::optional<DeferredMessage> nextMessage;
    std::string groupName;  // Empty until the country is known.
    std::size_t curGroup = 0;
    int counter = 0;
    float playTime = -infinity;  // When the wait after the last advertisement ends.
};

}  // namespace Corvane
