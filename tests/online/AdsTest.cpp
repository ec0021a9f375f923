/*
 * Checks when an advertisement is put before a level, how the player's country decides whether
 * there are any, and what happens when none can be shown. AdPacing drives a real AdsManager with a
 * scripted ad service and a counted lookup: StartUp imitates one run of the game, and Requests
 * asks for levels and writes down which ones were held back. The country and the ad group live in
 * Settings, so they carry over from one StartUp to the next until a test deletes them. The last
 * two tests cover the platform's own service and the placeholder ad in a whole game.
 */
#include "online/ads/Ads.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Http.h"
#include "framework/Messenger.h"
#include "online/ads/AdsManager.h"
#include "online/ads/Geolocation.h"
#include "play/script/Script.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Corvane {
namespace {

using Support::LoopbackServer;

struct ScriptedAds : IAds {
    bool IsReady(const std::string& /*placementID*/) const override { return ready; }
    bool Play(const std::string& placementID) override {
        // Only a successful play is recorded, so the field stays empty in a run without ads.
        if (ready) played = placementID;
        return ready;
    }

    bool ready = true;
    std::string played;
};

// The game's lookup, counting how often it is asked.
struct CountedGeolocation : IGeolocation {
    IGeolocation& SetURL(std::string address) override {
        lookup.SetURL(std::move(address));
        return *this;
    }
    void QueryGeoData(OnError onError, OnSuccess onSuccess) override {
        ++lookups;
        lookup.QueryGeoData(std::move(onError), std::move(onSuccess));
    }

    // The component is created along with this object, so a HeadlessRun should already exist;
    // AdPacing declares its run first for that reason.
    Geolocation& lookup = SceneObject::Create("Boot").AddComponent<Geolocation>();
    int lookups = 0;
};

class AdPacing : public testing::Test, public Owner {
protected:
    // The run of the game that begins now.
    void StartUp() {
        auto service = std::make_unique<ScriptedAds>();
        // The manager takes ownership in the call below. This plain pointer stays usable until the
        // next StartUp, which replaces the manager and the service with it.
        ads = service.get();
        geolocation.lookups = 0;
        manager.emplace().Create(std::make_unique<PrefsWrapper>(), geolocation, std::move(service));
        // Starting up takes two messages of the manager, so both are handled before the test goes
        // on. The frames that follow let a country lookup finish.
        for (int twice = 0; twice < 2; ++twice) manager->OnNextMessage(AdsManager::Dispatch);
        Messenger::AddListener<CPlayLevel>(this, [this](const auto&) { ++starts; });
        while (Http::InFlight() > 0) run.Frames();
    }

    // A sign for each request: "." where the level starts at once, "A" where an advertisement comes first.
    std::string Requests(int count, int secondsBetween) {
        // With a quarter of a second for each frame, four frames make a second, and 130 s between
        // requests cost 520 frames instead of real waiting.
        run.host.frameTime = 0.25;
        std::string signs;
        for (int i = 0; i < count; ++i) {
            starts = 0;
            // The manager is handed the message that starts the level. It sends it at once or
            // keeps it until the advertisement is over.
            manager->OnShowAd({CPlayLevel{}});
            signs += starts == 0 ? 'A' : '.';
            // A failed advertisement must release the level too, so in either case it starts
            // exactly once.
            if (starts == 0) manager->OnAdFailed();
            EXPECT_EQ(starts, 1);
            run.Frames(4 * secondsBetween);
        }
        return signs;
    }

    Support::LogCapture log;
    HeadlessRun run;
    CountedGeolocation geolocation;
    // Declared after the lookup it is given, and so destroyed before it.
    std::optional<AdsManager> manager;
    ScriptedAds* ads = nullptr;
    int starts = 0;
};

TEST_F(AdPacing, FollowsTheCountryTheGroupAndTheWait) {
    const struct {
        const char* country;
        int group;
        int secondsBetween;
        std::string signs;
        const char* placement;
    } cases[] = {
        {"SE", 0, 130, "..A..A..A.", "group1"}, {"SE", 1, 130, "..A....A..", "group2"},
        {"SE", 2, 130, "..A......A", "group3"}, {"SE", 0, 50, "..A....A..", "group1"},
        {"NO", 0, 130, "..........", ""},
    };
    // Every group sees its first advertisement at the third request, and then at every third,
    // fifth or seventh. With 50 s between requests group 0 also has to wait: nothing comes 200 s
    // after the first advertisement, and the next one comes at 250 s.
    for (const auto& [country, group, secondsBetween, signs, placement] : cases) {
        Settings::SetString("CT_COUNTRY", country);
        Settings::SetInt("CT_AD_GROUP", group);
        StartUp();
        EXPECT_EQ(Requests(10, secondsBetween), signs);
        EXPECT_EQ(ads->played, placement);
    }
}

TEST_F(AdPacing, AnAdThatIsNotReadyIsMissed) {
    Settings::SetString("CT_COUNTRY", "SE");
    Settings::SetInt("CT_AD_GROUP", 0);
    StartUp();
    ads->ready = false;
    EXPECT_EQ(Requests(3, 1), "...");
    ads->ready = true;
    // The missed advertisement used up its turn. Had it stayed due, the first of these requests
    // would give "A"; instead the count begins again and the third one does.
    EXPECT_EQ(Requests(3, 1), "..A");
}

TEST_F(AdPacing, TheCountryIsLookedUpOnceAndAFailureCountsAsNorway) {
    // Only a successful reply with a code of two plain letters is accepted, in capitals or not.
    // "Å" tests the letters and not just the length, since it takes two bytes in UTF-8. The large
    // replies and those with line breaks are there for the check of the log below.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{.body = R"({"countryCode": "SE", "city": "Lund"})"}, "SE"},
        {{.body = R"({"countryCode": "NO"})"}, "NO"},
        {{.body = R"({"countryCode": 46})"}, "NO"},
        {{.body = "<html>"}, "NO"},
        {{.status = 500, .body = R"({"countryCode": "SE"})"}, "NO"},
        {{.body = R"({"countryCode": "SE", "junk": ")" + std::string(1 << 20, 'j') + "\"}"}, "SE"},
        {{.body = "<" + std::string(1 << 20, '\xC3') + ">"}, "NO"},
        {{.body = "<html>\nerror: Corvane.Fake : a line of the answer's own\r\n"}, "NO"},
        {{.body = R"({"countryCode": "se"})"}, "SE"},
        {{.body = R"({"countryCode": ")" + std::string(1 << 20, 'S') + "\"}"}, "NO"},
        {{.body = R"({"countryCode": "SE\nerror: Corvane.Fake : a line of the code's own"})"}, "NO"},
        {{.body = R"({"countryCode": "S"})"}, "NO"},
        {{.body = R"({"countryCode": "S1"})"}, "NO"},
        {{.body = R"({"countryCode": "Å"})"}, "NO"},
    };
    for (const auto& [reply, country] : cases) {
        // The handler owns a copy of the reply, as the server may ask for it on its own terms.
        const LoopbackServer server([answer = reply](const auto&) { return answer; });
        Deployment::Set("countryLookupHost", server.Url());
        Settings::DeleteAll();
        StartUp();
        // The second run must find the stored country and send nothing, which the count of one
        // request confirms. This holds for a failed lookup as well, because "NO" is stored.
        StartUp();
        EXPECT_EQ(Settings::GetString("CT_COUNTRY"), country) << reply.body;
        // A device that counts as Norwegian is given no ad group.
        EXPECT_EQ(Settings::HasKey("CT_AD_GROUP"), country != "NO");
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].path, "/ip.php");
    }
    std::istringstream lines(log.text);
    for (std::string line; std::getline(lines, line);) {
        // Long replies have to be cut before they are logged, and a line break inside a reply must
        // not begin a log line that looks like one of the game's own.
        EXPECT_LT(line.size(), 500u) << line.substr(0, 80);
        EXPECT_FALSE(line.starts_with("error: Corvane.Fake")) << line;
    }
}

// Without a lookup host the device is kept from ads as after a failed lookup, but that is a setting and no fault.
TEST_F(AdPacing, WithoutALookupHostTheDeviceStaysWithoutAdsAndNoErrorIsLogged) {
    const LoopbackServer failing([](const auto&) { return LoopbackServer::Reply{.status = 500, .body = {}}; });
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {failing.Url(), "Failed to get IP location"}};
    for (const auto& [host, problem] : cases) {
        Deployment::Set("countryLookupHost", host);
        Settings::DeleteAll();
        // The log is shared by both rounds, so it is emptied to let each round be judged by its
        // own problems.
        log.problems.clear();
        StartUp();
        // StartUp resets the counter, so this is the number for the current round alone.
        EXPECT_EQ(geolocation.lookups, host.empty() ? 0 : 1) << host;
        EXPECT_EQ(Settings::GetString("CT_COUNTRY"), "NO") << host;
        EXPECT_FALSE(Settings::HasKey("CT_AD_GROUP")) << host;
        EXPECT_EQ(Requests(5, 130), ".....") << host;
        if (problem.empty()) {
            EXPECT_EQ(log.problems, "");
        } else {
            EXPECT_THAT(log.problems, testing::HasSubstr(problem));
        }
    }
    EXPECT_EQ(failing.Requests().size(), 1u);
}

TEST(AdService, SaysOnceARunThatThePlatformHasNone) {
    struct : IAdsHandler {
        void OnAdFinished() override {}
        void OnAdSkipped() override {}
        void OnAdFailed() override {}
    } handler;
    for (const bool hasPlaceholders : {false, true}) {
        const Support::LogCapture log;
        const HeadlessRun run;
        Deployment::Set("placeholderAds", hasPlaceholders ? "true" : "false");
        // Init is called twice within one run. The exact comparison of the log below therefore
        // shows that the notice is written only once.
        for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(Ads::Init(handler)->IsReady("group1"), hasPlaceholders);
        EXPECT_EQ(log.problems,
                  hasPlaceholders ? "" : "This platform does not support ads: levels start without them\n");
    }
}

TEST(PlaceholderAd, HoldsTheLevelBackUntilItIsFinishedOrSkipped) {
    for (const std::string button : {"Positive", "Negative"}) {
        Play::PlayOptions options;
        // The country has to be stored before the game boots, because it is read when the ads are
        // set up.
        options.beforeBoot = [] {
            Deployment::Set("placeholderAds", "true");
            Settings::SetString("CT_COUNTRY", "SE");
        };
        Play::PlaySession game{options};
        // Restarting from the pause panel brings up the advertisement as an alert. The pause panel
        // must stay open behind it, and play resumes only after the button is tapped; both buttons
        // have to lead there.
        Play::RunScriptText(game, R"(
            start
            load 01_01_grunnleggende
            play
            back
            tap-ui PausePanel/Card/Buttons/Restart
            tap-ui PausePanel/Card/Start
            expect alert != null
            expect panel == MENU_PAUSE
            tap-ui Alert/Card/Buttons/)" +
                                      button + R"(
            expect panel == DEFAULT
        )");
    }
}

}  // namespace
}  // namespace Corvane
