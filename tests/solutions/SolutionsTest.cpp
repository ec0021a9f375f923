#include "app/AutoPlayer.h"
#include "framework/ResourceManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "play/script/LevelPlay.h"
#include "play/script/Scoreboard.h"
#include "play/script/Script.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvane::Play {
namespace {

std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (const TextAsset& level : ResourceManager::GetLevels()) {
        if (level.name != AutoPlayer::levelName) names.push_back(level.name);
    }
    return names;
}

class Campaign : public testing::TestWithParam<std::tuple<std::string, std::uint64_t>> {
protected:
    const std::string name = std::get<0>(GetParam());
    Support::LogCapture log;
    PlaySession game{{.seed = std::get<1>(GetParam())}};
};

TEST_P(Campaign, TheSolutionWinsThreeStarsAndIdlingDoesNotWin) {
    ASSERT_NO_THROW(RunScriptFile(game, "tests/solutions/" + name + ".play"));
    ASSERT_TRUE(game.Won());
    const Level& level = *game.Modules().level->CurrentLevel();
    EXPECT_EQ(level.fileName, name);
    EXPECT_EQ(game.Seen().loads, 1);
    EXPECT_EQ(game.Seen().stars, 3);
    EXPECT_LE(game.Seen().time * 1.5, level.levelData.threeStarTime) << "Three stars leave no time to think";

    // Long frames make this quick. They only favour the idler: the penalties count by the frame.
    RunScriptText(game, "load " + name + "\nplay");
    game.Host().frameTime = 0.25;
    EXPECT_FALSE(game.WaitUntil([&] { return TapAwayCard(game), game.Won(); }, 120));
    EXPECT_THAT(log.problems, testing::Not(testing::ContainsRegex("missing template|does not find")));
}

INSTANTIATE_TEST_SUITE_P(Levels, Campaign, testing::Combine(testing::ValuesIn(LevelNames()), testing::Values(1, 2, 3)),
                         [](const auto& run) {
                             return fmt::format("{}_seed{}", std::get<0>(run.param), std::get<1>(run.param));
                         });

}  // namespace
}  // namespace Corvane::Play
