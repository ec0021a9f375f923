#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "online/ScriptedBackend.h"
#include "online/screens/CommunityPanel.h"
#include "online/screens/LevelPreviewBox.h"
#include "support/LogCapture.h"
#include "support/SampleUpload.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CommunityScreen : ScriptedBackend {
    // "Top" holds a level for each picture address; "News" is empty, and "User" is missing.
    void Offer(const std::vector<std::string>& images, const std::string& author = "Ada") {
        nlohmann::json top;
        for (const std::string& image : images)
            top.push_back({{"hash", "h" + std::to_string(top.size())},
                           {"name", top.empty() ? author : ""},
                           {"rating", 87},
                           {"image", image.starts_with('/') ? server.Url() + image.substr(1) : image}});
        server.SetHandler([lists = Granting(R"(, "type": 2, "news": [], "top": )" + top.dump()),
                           jpg = SampleJpg()](const Request& asked) {
            if (asked.method == "POST") return lists;
            if (asked.path == "/silent") return Answer{.manner = Answer::Manner::Silent};
            return asked.path == "/missing" ? Answer{404, jpg}
                                            : Answer{200, asked.path == "/good" ? jpg : jpg.substr(0, 30)};
        });
    }
    void Open() { game.TapUi("Doors/Community"); }
    void Reopen() {
        game.TapUi("CommunityPanel/Close");
        Open();
    }
    static CommunityPanel& Panel() { return *Scenes::FindComponent<CommunityPanel>(); }
    std::vector<LevelPreviewBox*> Cards() {
        Settle();
        return Panel().Object().GetComponentsInChildren<LevelPreviewBox>();
    }
};

TEST_F(CommunityScreen, RowGoesOnPastBadPicturesAndLongNames) {
    Offer({"/good", "/broken", "/missing", "file:///etc/passwd", "", "/good"}, "<b>" + std::string(300, 'W'));
    Open();
    const std::vector<LevelPreviewBox*> cards = Cards();
    std::string pictures;
    for (const LevelPreviewBox* card : cards) pictures += card->rawImage->texture ? 'x' : '.';
    ASSERT_EQ(pictures, "x....x");
    EXPECT_EQ(Panel().levelBoxContainer->SizeDelta().x, 6 * cards[0]->width);
    EXPECT_THAT(cards[0]->byLine->GetText(), testing::MatchesRegex("Av: <b>W{3,20}…"));
    EXPECT_FALSE(cards[0]->byLine->Style().tags);
    EXPECT_EQ(cards[1]->byLine->GetText() + cards[1]->rating->GetText(), "87%");
    const auto bandUnderPicture = [](const LevelPreviewBox* card) {
        const auto* picture = card->Object().Find("Card/Frame")->GetComponent<RectTransform>();
        return picture->WorldCorners()[0].y - card->playButton->GetComponent<RectTransform>()->WorldCorners()[1].y;
    };
    EXPECT_LT(3 * bandUnderPicture(cards[1]), bandUnderPicture(cards[0])) << "a card without an author closes up";
    EXPECT_THAT(log.problems, HasSubstr("Error downloading level preview from file:///etc/passwd"));

    game.Wait(0.6);
    const std::string stays = "Only on this computer: This level is in this computer's community. To share levels "
                              "with friends, you need a shared server: the README says how.";
    for (const char* button : {"Level/Card/Buttons/Link", "Level/Card/Buttons/Share"}) {
        game.TapUi(button);
        EXPECT_EQ(AnswerAlert("Neutral"), stays) << button;
    }
    EXPECT_EQ(game.Host().clipboard, "") << "a link to this computer is not offered";

    // Only the links are looked at, so a server elsewhere needs no traffic here.
    const std::string shared = "https://levels.example.org/";
    Plexa::Serve::PlexaServeSettings::instance().SetServer(shared);
    game.TapUi("Level/Card/Buttons/Link");
    game.Back();
    EXPECT_FALSE(Dialogs::OpenAlert());
    EXPECT_EQ(game.Host().clipboard, "") << "only OK copies";
    game.TapUi("Level/Card/Buttons/Link");
    AnswerAlert("Positive");
    EXPECT_EQ(game.Host().clipboard, shared + "h0");
    game.TapUi("Level/Card/Buttons/Share");
    EXPECT_THAT(AnswerAlert("Positive"), HasSubstr(game.DataFolder() + "/share.png"));
    EXPECT_EQ(game.Host().clipboard, "I made this level for Tovara: " + shared + "h0");
    Plexa::Serve::PlexaServeSettings::instance().SetServer(server.Url());
}

TEST_F(CommunityScreen, ListsAreKeptTenMinutesUnlessRefreshed) {
    Offer({""});
    Open();
    Settle();
    Reopen();
    EXPECT_THAT(Sent(), ElementsAre("list: auth=false"));
    CommunityPanel::refresh() = true;
    Reopen();
    EXPECT_EQ(Sent().size(), 1u);

    game.TapUi("CommunityPanel/Close");
    game.Host().frameTime = 601;
    game.Frames();
    game.Host().frameTime = 1.0 / 60;
    AnswerAll({500, ""});
    Open();
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Cards().size(), 1u) << "the earlier lists stand in";
}

TEST_F(CommunityScreen, LeavingAHalfFilledRowDropsItsDownload) {
    Offer({"/good", "/silent"});
    Open();
    ASSERT_TRUE(game.WaitUntil([&] { return server.Requests().back().path == "/silent"; }, 60));
    EXPECT_TRUE(Dialogs::IsActivityIndicatorOn());
    for (const auto& [tab, notice] :
         {std::pair{"Tabs/News", "CommunityPanel/NoNews"}, {"Tabs/User", "CommunityPanel/NoOwn"}}) {
        game.TapUi(tab);
        EXPECT_EQ(Http::InFlight(), 0);
        EXPECT_TRUE(Cards().empty() && Scenes::Find(notice)) << tab;
    }
    game.TapUi("Tabs/Top");
    game.Back();
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);
}

// An empty news list keeps nobody from asking for a level. What the server names is fetched only when it is a hash as a
// link would hold one.
TEST_F(CommunityScreen, RandomAsksWithoutNewsAndFetchesOnlyAHash) {
    const auto naming = [](const std::string& hash) {
        return Granting(R"(, "commands": [)" + nlohmann::json{{"key", "level"}, {"value", hash}}.dump() + "]");
    };
    const auto offer = [&](const Answer& random) {
        server.SetHandler([random, lists = Granting(R"(, "type": 2, "news": [], "top": [])"),
                           level = Granting(R"(, "type": 1, "hash": "h7", "data": )" +
                                            nlohmann::json(SampleLevel()).dump())](const Request& asked) {
            const std::string page = asked.Header("P");
            if (page.empty() && !asked.body.starts_with("level=h7&")) return Answer{404, R"({"code": 404})"};
            return page == "list" ? lists : page == "random" ? random : level;
        });
    };
    offer(naming("h7"));
    Open();
    Sent();
    for (const Answer& random :
         {Answer{404, R"({"code": 404, "message": "There are no levels"})"}, naming(""), naming("../h7"),
          naming("h7&vote=1"), naming("h7\r\nP: vote"), naming(std::string(65, 'h'))}) {
        offer(random);
        const Support::LogCapture log;
        game.TapUi("CommunityPanel/Doors/Random");
        EXPECT_THAT(Sent(), ElementsAre("random: auth=false")) << random.body;
        // A refusal is the call's own error; only a granted answer without a level is told apart.
        EXPECT_EQ(log.problems.find("named no level") != std::string::npos, random.status == 200) << random.body;
        EXPECT_EQ(game.Panel(), UIPanelType::COMMUNITY);
        EXPECT_FALSE(Dialogs::OpenAlert());
    }
    offer(naming("h7"));
    game.TapUi("CommunityPanel/Doors/Random");
    EXPECT_THAT(Sent(), ElementsAre("random: auth=false", ": level=h7&auth=false"));
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTouch("PausePanel/Card/Start"); }, 60));
}

// A hash goes into the log, the download's requests and the shared link, so a card whose hash a link could not hold is
// left out, and the warning about it does not repeat it.
TEST_F(CommunityScreen, CardsWithoutAProperHashAreLeftOut) {
    const std::string forged = "h7\nerror: the player's data was sent away";
    nlohmann::json lists{{"type", 2}};
    for (const char* tab : {"top", "news", "user"})
        for (const std::string& hash : {forged, std::string(1 << 20, 'h'), std::string("../x"), std::string("h1")})
            lists[tab].push_back({{"hash", hash}, {"name", "Ada"}, {"rating", 50}, {"image", ""}});
    lists["user"].erase(lists["user"].end() - 1);
    const std::string members = lists.dump();
    server.SetHandler([listed = Granting(", " + members.substr(1, members.size() - 2))](const Request& asked) {
        return asked.Header("P") == "list" ? listed : Answer{404, R"({"code": 404})"};
    });
    Open();
    ASSERT_EQ(Cards().size(), 1u);
    game.Wait(0.6);
    game.TapUi("Level/Card/Buttons/Play");
    EXPECT_THAT(Sent(), ElementsAre("list: auth=false", ": level=h1&auth=false", ": level=h1&auth=true&did"));
    game.TapUi("Tabs/News");
    EXPECT_EQ(Cards().size(), 1u);
    game.TapUi("Tabs/User");
    EXPECT_TRUE(Cards().empty() && Scenes::Find("CommunityPanel/NoOwn"));

    std::size_t warnings = 0, longest = 0;
    for (const auto line : std::views::split(log.text, '\n')) {
        const std::string_view text(line.begin(), line.end());
        EXPECT_FALSE(text.starts_with("error: the player's")) << "a forged line";
        warnings += text.find("Left out level") != std::string_view::npos;
        longest = std::max(longest, text.size());
    }
    EXPECT_EQ(warnings, 9u);
    EXPECT_LT(longest, 2000u);
}

TEST_F(CommunityScreen, ServerErrorIsToldAfterOneRetry) {
    AnswerAll({500, "oops"});
    Open();
    EXPECT_THAT(Sent(), ElementsAre("list: auth=false", "list: auth=true&did"));
    EXPECT_EQ(AnswerAlert("Neutral"), ": Server error, please try again later.");

    game.TapUi("CommunityPanel/Doors/Editor");
    EXPECT_EQ(game.Panel(), UIPanelType::COMMUNITY) << "a beginner gets the hint first";
    game.TapUi("ModalWindow/Card/Buttons/OK");
    game.TapUi("CommunityPanel/Doors/Editor");
    EXPECT_EQ(game.Panel(), UIPanelType::EDITOR);
}

TEST_F(CommunityScreen, ServerErrorIsToldAfterThePlayerHasLeft) {
    const Answer silence{.manner = Answer::Manner::Silent};
    ShortenTimeoutFor(silence);
    AnswerAll(silence);
    Open();
    game.TapUi("CommunityPanel/Close");
    EXPECT_EQ(AnswerAlert("Neutral"), ": Server error, please try again later.");
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);
}

}  // namespace
}  // namespace Corvane::Testing
