#pragma once

#include "level/save/ScoreData.h"
#include "messages/Forward.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Managers {

// The catalogue of built-in levels, the player's results, and a few settings. Results are kept by a level's short
// name, so they survive a reordering of the campaign. Stored data that cannot be read is set aside, never overwritten.
class SaveDataManager {
public:
    using Results = std::map<std::string, LevelScoreData>;

    static constexpr int levelsPerGroup = 5;
    // The stars that open the group after the first, the one after that, and so on.
    static constexpr std::array levelGroupCosts{10, 20, 30, 40, 50, 60, 70, 80, 200};

    SaveDataManager();

    // In the order of the campaign.
    const std::vector<std::shared_ptr<Level>>& LevelList() const { return levelList; }
    void LoadLevels();
    // The level's place in the campaign, from 0.
    std::optional<int> IndexOf(const std::string& fileName) const;
    // The level after this one, among the opened ones.
    std::optional<std::string> GetNextLevel(const std::string& levelName) const;

    static void LoadScoreData();
    static void SaveScoreData();
    // Reads the store again.
    static const Results& GetScoreData();
    // A level that was never won has an empty record.
    static LevelScoreData GetLevelScore(const std::string& fileName);
    // Records a won run. A level without a file name has no record.
    static std::optional<LevelScoreData> UpdateScoreData(const std::string& fileName, const ScoreData& newData);
    static bool SetScoresToSubmitted(const std::string& fileName);
    // Marks only those results of a level that the reported score, a whole number, was made from.
    static void SetScoreToSubmitted(const std::string& shortName, int reported);
    static int GetTotalStars();
    // The index of the last group that so many stars open.
    static int getUnlockedGroups(int stars);

    // Keys and values are stored in lower case.
    void SetUserSetting(const std::string& key, const std::string& value);
    // Takes the key exactly as given.
    std::optional<std::string> GetUserSetting(const std::string& key);
    bool GetSettingBool(const std::string& key, bool defaultValue);

    // How many levels the menu offers.
    int numOpenedLevels = 4;

private:
    std::vector<std::shared_ptr<Level>> levelList;
    std::map<std::string, std::string> userDatas;
};

}  // namespace Corvane::Managers
