#include "engine/platform/PlayServices.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "messages/OnlineMessages.h"
#include "online/LevelServer.h"
#include "online/ScriptedBackend.h"
#include "online/links/LevelLink.h"
#include "online/links/LinkReceivers.h"
#include "support/SampleUpload.h"

#include "editor/DraftFiles.h"
#include "engine/platform/Files.h"
#include "framework/Messenger.h"

namespace Corvane::Testing {
namespace {

// Publishes a level on the game's own server in that folder, and gives its hash.
std::string Publish(const std::string& dataFolder) {
    Play::PlaySession game({.dataFolder = dataFolder});
    game.Start();
    Files::Write(DraftFiles::DataPath(), SampleLevel());
    Files::Write(DraftFiles::PreviewPath(), SampleJpg());
    std::string link;
    LevelServer::UploadLevel([&](bool /*success*/, const std::string& published) { link = published; });
    EXPECT_TRUE(game.WaitUntil([&] { return !link.empty(); }, 60));
    return link.substr(link.rfind('/') + 1);
}

TEST(LevelLinks, BothFormsStartTheLevelFromAColdStart) {
    const Support::LogCapture log;
    const TemporaryFolder author;
    const std::string hash = Publish(author.Path());
    for (const std::string& link : {"tovara://levels/a/b/c/" + hash + "?link=1", "https://host/x/" + hash + "?a=/b"}) {
        const TemporaryFolder player;
        std::filesystem::copy(author.Path(), player.Path(), std::filesystem::copy_options::recursive);
        for (const char* file : {"/settings.json", "/settings.previous.json"})
            std::filesystem::remove(player.Path() + file);

        for (const char* start : {"the very first start", "a later start"}) {
            Play::PlaySession game({.dataFolder = player.Path(), .link = link});
            game.Start();
            EXPECT_TRUE(game.WaitUntil([&] { return game.CanTouch("PausePanel/Card/Start"); }, 60))
                << link << " at " << start;
            EXPECT_TRUE(game.Modules().level->ComunityLevel());
            EXPECT_FALSE(Dialogs::OpenAlert());
        }
    }
}

// The server turns the player away at the door. The link leaves them on the map, as a failed retry does, and the
// terminal says once what happened and why.
TEST(LevelLinks, ASignInRefusedForTooManyPlayersEndsOnTheMapWithOneLine) {
    constexpr std::string_view why = "Too many new players came from this address; try again in an hour";
    const Support::LogCapture log;
    Support::LoopbackServer server{[why](const Support::LoopbackServer::Request& request) {
        if (request.method == "GET") return Support::LoopbackServer::Reply{200, "hello"};
        return Support::LoopbackServer::Reply{429, R"({"code": 429, "message": ")" + std::string(why) + R"("})"};
    }};
    Play::PlaySession game({.server = server.Url(), .link = "https://host/x/abcdef0123"});
    game.Start();
    const auto downloads = [&] {
        return std::ranges::count_if(server.Requests(), [](const auto& request) {
            return request.body.find("level=abcdef0123") != std::string::npos;
        });
    };
    ASSERT_TRUE(game.WaitUntil([&] { return downloads() == 2 && Http::InFlight() == 0; }, 30));
    game.Wait(1);
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);
    EXPECT_FALSE(Dialogs::OpenAlert());
    EXPECT_FALSE(Dialogs::IsActivityIndicatorOn());
    EXPECT_EQ(std::ranges::count(log.errors, '\n'), 1) << log.errors;
    EXPECT_THAT(log.errors, testing::HasSubstr(why));
}

using MalformedLinks = ScriptedBackend;

TEST_F(MalformedLinks, AreOnlyLogged) {
    const auto expectOnlyLogged = [this](const std::string& link) {
        EXPECT_THAT(Sent(), testing::IsEmpty()) << link;
        EXPECT_THAT(std::exchange(log.text, {}), testing::HasSubstr(link));
    };
    for (const std::string link :
         {"abc", "a/b", "://host/abc", "https://host", "https://host/abc/", "https://host?to=/abc", "https://host/..",
          "https://host/a&vote=1", "https://host/a\r\nP: vote", "x://host/a/b/c/?link", "//////?link"}) {
        LevelLink::Open(link);
        expectOnlyLogged(link);
    }
    for (const std::string link : {"x://host/a/abc?link", "x://host/a/b/c/abc"}) {
        Scenes::FindComponent<Deeplinks>()->onDeeplink(link);
        expectOnlyLogged(link);
    }
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);
}

TEST(LevelLinks, OnlyALoopbackHostIsThisComputer) {
    for (const auto& [link, isHere] : std::initializer_list<std::pair<const char*, bool>>{
             {"http://127.0.0.1:8080/abc", true},
             {"http://127.45.6.7/abc", true},
             {"http://LocalHost/abc", true},
             {"http://[::1]:8080/abc", true},
             {"http://me:secret@127.0.0.1/abc", true},
             {"http://127.0.0.1", true},
             {"https://levels.example.org/abc", false},
             {"http://127.0.0.1.example.org/abc", false},
             {"http://example.org/127.0.0.1/abc", false},
             {"http://127.0.0.1@example.org/abc", false},
             {"http://localhost.example.org/abc", false},
             {"http://10.0.0.5:8080/abc", false},
             {"http://[::2]/abc", false},
             {"127.0.0.1/abc", false},
         })
        EXPECT_EQ(LevelLink::IsOnThisComputer(link), isHere) << link;
}

int OpenSockets() {
    int count = 0;
    std::error_code gone;
    for (const auto& file : std::filesystem::directory_iterator("/proc/self/fd"))
        count += std::filesystem::read_symlink(file, gone).string().starts_with("socket:");
    return count;
}

TEST(BeforeTheTerms, NoSocketIsOpenedAndNobodyIsSignedIn) {
    const Support::LogCapture log;
    const int sockets = OpenSockets();
    Play::PlaySession game({.link = "https://host/abc"});
    LevelLink::Open("x://host/a/b/c/abc?link");
    Messenger::Dispatch(CShowHighscore{});
    Messenger::Dispatch(CShowAchievements{});
    const auto isOnline = [&] {
        return OpenSockets() > sockets || Http::InFlight() > 0 || PlayServices::IsSignedIn() ||
               SocialNetwork::IsInitialized();
    };
    EXPECT_FALSE(game.WaitUntil(isOnline, 10));
    EXPECT_EQ(game.Panel(), UIPanelType::PRIVACY);

    game.Start();
    EXPECT_GT(OpenSockets(), sockets);
    EXPECT_TRUE(PlayServices::IsSignedIn());
}

}  // namespace
}  // namespace Corvane::Testing
