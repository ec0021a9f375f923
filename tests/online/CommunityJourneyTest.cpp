#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "online/screens/LevelPreviewBox.h"
#include "play/script/Script.h"
#include "support/LoopbackServer.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace Corvane::Play {
namespace {

// The editor's own play script, as far as its won play-test.
std::string BuildingAndWinning() {
    const std::string script = Files::Read("tests/play/editor.play").value();
    return script.substr(0, script.find('\n', script.find("\nwait-win") + 1) + 1);
}

std::string Winning() {
    const std::string script = BuildingAndWinning();
    return script.substr(script.rfind("\nplay\n"));
}

// The title after the upload, and "+ link" when the link is offered.
std::string UploadResult(PlaySession& game) {
    RunScriptText(game, BuildingAndWinning() + "tap-ui EditorContent/Upload\n");
    EXPECT_TRUE(game.WaitUntil([] { return !Dialogs::IsActivityIndicatorOn(); }, 60));
    game.Wait(0.6);
    EXPECT_FALSE(game.CanTouch("EditorContent/Upload"));
    return Scenes::Find("EditorContent/Title")->GetComponent<Text>()->GetText() +
           (game.CanTouch("EditorContent/Done/Copy") ? " + link" : "");
}

// Both servers of these tests are on this computer, so the level is not offered to friends.
void Publish(const PlayOptions& author) {
    PlaySession game(author);
    Deployment::Set("playerName", "Ada");
    EXPECT_EQ(UploadResult(game), "Published on this computer!");
    EXPECT_THAT(Scenes::Find("EditorContent/Description")->GetComponent<Text>()->GetText(),
                testing::HasSubstr("you need a shared server: the README says how"));
}

const LevelPreviewBox& VisitFirstCard(PlaySession& game) {
    RunScriptText(game, "start\n tap-ui Doors/Community\n wait-ui Level/Card/Buttons/Play 60\n wait 0.6");
    return *Scenes::FindComponent<LevelPreviewBox>();
}

void PlayAndVote(const PlayOptions& player, bool isTheAuthor) {
    PlaySession game(player);
    const LevelPreviewBox& card = VisitFirstCard(game);
    EXPECT_EQ(card.byLine->GetText() + ", " + card.rating->GetText(), "Av: Ada, 0%");
    ASSERT_TRUE(card.rawImage->texture);
    EXPECT_GT(card.rawImage->texture->Width(), 200);

    RunScriptText(game, "tap-ui Level/Card/Buttons/Play\n wait-ui PausePanel/Card/Start 60\n wait 0.6" + Winning() + R"(
        tap-ui VotePanel/Card/Buttons/Positive
        expect panel == GAME_OVER)");
    ASSERT_TRUE(game.WaitUntil([] { return Http::InFlight() == 0; }, 60));

    game.Restart();
    EXPECT_EQ(VisitFirstCard(game).rating->GetText(), "100%");
    game.TapUi("Tabs/User");
    EXPECT_EQ(Scenes::Find("CommunityPanel/NoOwn") == nullptr, isTheAuthor);
}

TEST(CommunityJourney, AnUploadOffersItsLinkOnlyWhenFriendsCanOpenIt) {
    for (const auto& [link, result] : std::initializer_list<std::pair<std::string, std::string>>{
             {"https://levels.example.org/5e1443", "Uploaded! + link"},
             {"http://localhost:8080/5e1443", "Published on this computer!"}}) {
        const Support::LoopbackServer server(
            [reply = R"({"code": 200, "sid": "s", "token": "t", "commands": )"
                     R"([{"key": "levelLink", "value": ")" +
                     link + R"("}]})"](const auto&) { return Support::LoopbackServer::Reply{.body = reply}; });
        PlaySession game({.server = server.Url()});
        ASSERT_EQ(UploadResult(game), result);
        if (result.ends_with("link")) {
            RunScriptText(game, "tap-ui EditorContent/Done/Copy\n tap-ui Alert/Card/Buttons/Positive");
            EXPECT_EQ(game.Host().clipboard, link);
            RunScriptText(game, "tap-ui EditorContent/Done/Share");
            EXPECT_THAT(Dialogs::OpenAlert()->message, testing::HasSubstr("Try my new level for Tovara: " + link));
        }
    }
}

TEST(CommunityJourney, OnePlayerPublishesAndAnotherPlaysAndVotes) {
    const TemporaryFolder serverData;
    const Support::ServerProcess server(serverData.Path());
    Publish({.server = server.Url()});
    PlayAndVote({.server = server.Url()}, false);
}

TEST(CommunityJourney, TheGameIsItsOwnServerOnceTheTermsAreAccepted) {
    const TemporaryFolder data;
    PlaySession({.dataFolder = data.Path()}).Wait(10);
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/community.sqlite"));
    Publish({.dataFolder = data.Path()});
    EXPECT_TRUE(std::filesystem::exists(data.Path() + "/community.sqlite"));
    PlayAndVote({.dataFolder = data.Path()}, true);
}

}  // namespace
}  // namespace Corvane::Play
