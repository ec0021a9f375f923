/*
 * Checks that scores and settings outlive a restart, that damaged stored text is set aside instead
 * of stopping the game, and how star counts and level names are read. The first two tests write
 * through SaveDataManager or Settings, restart the game and then read back, so what they see has
 * passed through storage.
 */
#include "LevelInPlay.h"
#include "engine/platform/Settings.h"
#include "level/save/LevelHelper.h"
#include "level/save/SaveDataManager.h"

namespace Corvane::Testing {
namespace {

using SaveData = LevelInPlay;

TEST_F(SaveData, TheBestOfEveryRunIsThereAfterARestart) {
    SaveDataManager::UpdateScoreData("01_02_ford", {95, 80000, 2});
    EXPECT_TRUE(SaveDataManager::SetScoresToSubmitted("01_02_ford"));
    SaveDataManager::UpdateScoreData("01_02_ford", {70, 60000, 3});
    SaveDataManager::UpdateScoreData("01_03_pass", {200, 100, 1});
    EXPECT_FALSE(SaveDataManager::UpdateScoreData("", {1, 1, 3}));
    EXPECT_FALSE(SaveDataManager::SetScoresToSubmitted("01_04_unplayed"));
    game.Modules().saveData->SetUserSetting("GameCenterIsActivated", "True");
    game.Restart();

    // Scores are kept under the name part, so "04_09_ford" finds what was saved as "01_02_ford".
    // The best takes each figure on its own: 70 and 3 stars from the second run, 80000 and the
    // submitted mark from the first.
    const auto [best, last] = SaveDataManager::GetLevelScore("04_09_ford");
    EXPECT_EQ(std::tie(best.time, best.score, best.stars, best.isSubmitted), std::tuple(70, 80000, 3, true));
    EXPECT_EQ(std::tie(last.score, last.isSubmitted), std::tuple(60000, false));
    // Three best stars for ford and one for pass; the refused update with an empty name adds none.
    EXPECT_EQ(SaveDataManager::GetTotalStars(), 4);
    EXPECT_EQ(SaveDataManager::GetLevelScore("01_04_unplayed").best.time, ScoreData::neverFinished);
    EXPECT_TRUE(game.Modules().saveData->GetSettingBool("GAMECENTERISACTIVATED", false));
    EXPECT_FALSE(game.Modules().saveData->GetUserSetting("GameCenterIsActivated"));
}

TEST_F(SaveData, UnreadableDataIsSetAsideAndTheGameStarts) {
    for (const char* damaged : {"{\"ford\": ", "[1, 2"}) {
        Settings::SetString("saveData", damaged);
        Settings::SetString("userData", damaged);
        game.Restart();
        EXPECT_EQ(SaveDataManager::GetTotalStars(), 0);
        EXPECT_TRUE(game.Modules().saveData->GetSettingBool("anything", true));
        SaveDataManager::UpdateScoreData("01_02_ford", {95, 80000, 2});
    }
    game.Restart();
    EXPECT_EQ(SaveDataManager::GetTotalStars(), 2);
    EXPECT_THAT(log.problems, testing::HasSubstr("unreadable saveData"));
    for (const std::string key : {"saveData", "userData"}) {
        EXPECT_EQ(Settings::GetString(key + ".unreadable"), "{\"ford\": ");
        // The second unreadable text gets a numbered key, so it does not overwrite the first.
        EXPECT_EQ(Settings::GetString(key + ".unreadable2"), "[1, 2");
    }
}

TEST(Catalogue, StarsOpenGroupsAndNamesSplitIntoTheirParts) {
    // Ten stars open a group, rounded down, so 25 opens two, and the count stops at 8.
    for (const auto& [stars, group] : {std::pair{0, 0}, {9, 0}, {10, 1}, {25, 2}, {80, 8}, {200, 8}})
        EXPECT_EQ(SaveDataManager::getUnlockedGroups(stars), group) << stars;

    const auto split = [](const char* name) {
        return std::tuple(LevelHelper::GetWorld(name), LevelHelper::GetNumber(name), LevelHelper::GetName(name));
    };
    EXPECT_EQ(split("02_10_two_words"), std::tuple(2, 10, "two_words"));
    EXPECT_EQ(split("ab_x5_name"), std::tuple(-1, -1, "name"));
    EXPECT_EQ(split("01_02"), std::tuple(1, -1, "01_02"));
    EXPECT_EQ(split("1"), std::tuple(1, 1, "1"));
}

}  // namespace
}  // namespace Corvane::Testing
