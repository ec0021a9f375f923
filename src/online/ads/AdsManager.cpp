/*
 * Holds back the command of each ad request until it may go on to the receivers. OnShowAd stores
 * the command, and then either an advertisement plays and its end calls Pass, or Pass runs at
 * once. Create must come before the first request, which uses the settings and the service, and a
 * receiver must be registered by then or the command reaches nobody.
 */
#include "online/ads/AdsManager.h"

#include "engine/math/Random.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Time.h"
#include "framework/D.h"
#include "framework/Messenger.h"
#include "online/ads/Geolocation.h"

#include <array>

namespace Corvane {
namespace {

struct Group {
    const char* placementID;
    int interval;  // An advertisement is due at every so many requests.
};

constexpr std::array<Group, 3> groups{{{"group1", 3}, {"group2", 5}, {"group3", 7}}};
constexpr int numAdFreeLevels = 2;
constexpr float minWaitTime = 120;
constexpr const char* countryCodeNO = "NO";
constexpr const char* groupNorway = "norway";
constexpr const char* prefCountryKey = "CT_COUNTRY";
constexpr const char* prefGroupKey = "CT_AD_GROUP";

std::string QueryUrl() {
    const std::string host = Deployment::GetString("countryLookupHost");
    return host.empty() ? host : host + (host.ends_with('/') ? "" : "/") + "ip.php";
}

}  // namespace

void AdsManager::Create(std::unique_ptr<IPrefs> settings, IGeolocation& geolocation, std::unique_ptr<IAds> service) {
    ads = std::move(service);
    prefs = std::move(settings);
    if (prefs->HasKey(prefCountryKey)) return OnCountryKnown(prefs->GetString(prefCountryKey));

    // The lookup can answer after the manager is gone, so the closure holds a Ref and tests it
    // first.
    const auto store = [self = Ref<AdsManager>(this)](const std::string& country) {
        if (!self) return;
        self->prefs->SetString(prefCountryKey, country);
        self->OnCountryKnown(country);
    };
    // A deployment without a lookup host has chosen to go without one: the device is treated as after a failed
    // lookup, but nothing has gone wrong.
    const std::string url = QueryUrl();
    if (url.empty()) {
        D::Log("No address for the IP location is set: the device stays without ads");
        return store(countryCodeNO);
    }
    const auto onError = [store] {
        // The code is stored like a real answer, so a later Create that finds it in the settings
        // makes no new lookup.
        store(countryCodeNO);
        D::Err("Failed to get IP location");
    };
    geolocation.SetURL(url).QueryGeoData(onError, [store](const GeoData& place) {
        D::Log("Did get IP location: " + place.countryCode);
        store(place.countryCode);
    });
}

void AdsManager::OnCountryKnown(const std::string& country) {
    if (country != countryCodeNO) return Init();
    groupName = groupNorway;
    D::Log("location is norway!");
}

void AdsManager::Init() {
    int group = prefs->GetInt(prefGroupKey, -1);
    // A missing entry reads as -1 and is drawn anew, as is a stored 3 or more, which would index
    // past the three groups.
    if (group < 0 || group >= std::ssize(groups)) {
        group = Random::Range(0, int(groups.size()));
        prefs->SetInt(prefGroupKey, group);
    }
    curGroup = std::size_t(group);
    groupName = groups[curGroup].placementID;
}

void AdsManager::OnNextMessage(Receiver receiver) {
    // A receiver registered twice would start the same level twice.
    if (std::ranges::find(onNextMsg, receiver) == onNextMsg.end()) onNextMsg.push_back(receiver);
}

void AdsManager::Dispatch(const DeferredMessage& message) {
    std::visit([](const auto& command) { Messenger::Dispatch(command); }, message);
}

void AdsManager::OnShowAd(const CShowAd& msg) {
    nextMessage = msg.nextMessage;
    if (CountRequest() && ads->Play(groupName)) {
        playTime = Time::Now() + minWaitTime;
    } else {
        Pass();
    }
}

// True when an advertisement is due.
bool AdsManager::CountRequest() {
    // Requests made during the wait return here and do not move the counter.
    if (prefs->GetString(prefCountryKey) == countryCodeNO || Time::Now() < playTime) return false;
    // The first two requests give -2 and -1 and stay free. The third gives 0 and is due; with an
    // interval of 3 the next ones due are the sixth and the ninth.
    const int paced = counter++ - numAdFreeLevels;
    return paced >= 0 && paced % groups[curGroup].interval == 0;
}

void AdsManager::Pass() {
    // The command is taken out before the receivers run, so a second end callback finds nothing to
    // pass on, and a new request made by a receiver is not wiped.
    const auto message = std::exchange(nextMessage, std::nullopt);
    if (!message) return;
    for (const Receiver receiver : onNextMsg) receiver(*message);
}

}  // namespace Corvane
