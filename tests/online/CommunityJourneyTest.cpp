#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "online/screens/LevelPreviewBox.h"
#include "play/script/Script.h"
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

void Publish(const PlayOptions& author) {
    PlaySession game(author);
    Deployment::Set("playerName", "Ada");
    RunScriptText(game, BuildingAndWinning() + R"(
        tap-ui EditorContent/Upload
        wait-ui EditorContent/Done/Copy 60
        expect-no-ui EditorContent/Upload
        tap-ui EditorContent/Done/Copy
        tap-ui Alert/Card/Buttons/Positive)");
    EXPECT_THAT(game.Host().clipboard, testing::MatchesRegex("http://127.0.0.1:[0-9]+/[0-9a-f]{20}"));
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
