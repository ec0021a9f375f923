/*
 * Loads the built-in levels and keeps results and settings in two JSON stores. The results live in
 * one map per run, shared by the static methods, while the settings map belongs to the instance.
 * Changes to either are written back at once, because several readers load the store again and
 * would otherwise replace what is in memory. File names are shortened by LevelHelper::GetName
 * before they serve as result keys.
 */
#include "level/save/SaveDataManager.h"

#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/PerRun.h"
#include "framework/D.h"
#include "framework/ResourceManager.h"
#include "framework/TextUtil.h"
#include "framework/json/SerializationUtil.h"
#include "level/Level.h"
#include "level/LevelCheck.h"
#include "level/save/LevelHelper.h"

namespace Corvane::Data {

void ScoreData::Describe(JsonFields& fields) {
    fields("time", time);
    fields("score", score);
    fields("stars", stars);
    fields("isSubmitted", isSubmitted);
}

void LevelScoreData::Describe(JsonFields& fields) {
    fields("best", best);
    fields("last", last);
}

}  // namespace Corvane::Data

namespace Corvane::Managers {

namespace {

constexpr auto resultsKey = "saveData";
constexpr auto settingsKey = "userData";

SaveDataManager::Results& ScoreDatas() {
    struct Store {
        SaveDataManager::Results results;
    };
    return PerRun<Store>().results;
}

// Replaces data with what is stored under the key. On a JsonError the order matters: the
// unreadable store is set aside first, and then an empty one is saved in its place. Other
// exceptions pass through to the caller.
template <class Data> void LoadStored(const std::string& key, Data& data) try {
    SerializationUtil::LoadJSON<Data>(Files::DataFolder().string() + "/", key,
                                      [&](Data stored) { data = std::move(stored); });
} catch (const JsonError& failure) {
    D::Err("Setting aside the unreadable", key, "-", failure.what());
    Settings::SetAside(key);
    data.clear();
    SerializationUtil::SaveJSON(key, data);
}

}  // namespace

SaveDataManager::SaveDataManager() {
    LoadLevels();
    LoadScoreData();
}

void SaveDataManager::LoadLevels() {
    levelList.clear();
    for (const TextAsset& asset : ResourceManager::GetLevels()) {
        // Assets without a world and a number in their name are no part of the campaign and are
        // skipped silently, whereas a level that LevelCheck refuses is logged.
        if (LevelHelper::GetWorld(asset.name) < 0 || LevelHelper::GetNumber(asset.name) < 0) continue;
        try {
            levelList.push_back(LevelCheck::Read(asset.text));
            levelList.back()->fileName = asset.name;
        } catch (const LevelRefused& refusal) {
            D::Err("Leaving out the level", asset.name, "-", refusal.what());
        }
    }
}

std::optional<int> SaveDataManager::IndexOf(const std::string& fileName) const {
    const auto found = std::ranges::find(levelList, fileName, &Level::fileName);
    return found == levelList.end() ? std::nullopt : std::optional(static_cast<int>(found - levelList.begin()));
}

std::optional<std::string> SaveDataManager::GetNextLevel(const std::string& levelName) const {
    const std::optional<int> index = IndexOf(levelName);
    // With 4 opened levels, index 2 leads to the level at index 3, and index 3 leads nowhere. The
    // last comparison covers a list shorter than the number of opened levels.
    if (!index || *index + 1 >= numOpenedLevels || *index + 1 == std::ssize(levelList)) return std::nullopt;
    return levelList[static_cast<std::size_t>(*index) + 1]->fileName;
}

void SaveDataManager::LoadScoreData() {
    LoadStored(resultsKey, ScoreDatas());
}

void SaveDataManager::SaveScoreData() {
    SerializationUtil::SaveJSON(resultsKey, ScoreDatas());
}

const SaveDataManager::Results& SaveDataManager::GetScoreData() {
    LoadScoreData();
    return ScoreDatas();
}

LevelScoreData SaveDataManager::GetLevelScore(const std::string& fileName) {
    const auto found = ScoreDatas().find(LevelHelper::GetName(fileName));
    return found == ScoreDatas().end() ? LevelScoreData{} : found->second;
}

std::optional<LevelScoreData> SaveDataManager::UpdateScoreData(const std::string& fileName, const ScoreData& newData) {
    if (fileName.empty()) return std::nullopt;
    // Creates an empty record on the first win. Its best time is the largest float, so the first
    // time always replaces it.
    LevelScoreData& record = ScoreDatas()[LevelHelper::GetName(fileName)];
    record.last = newData;
    record.best.time = std::min(record.best.time, newData.time);
    // Has to come before the best score is raised, or the comparison could no longer succeed. A
    // best of 120 beaten by 150 must be submitted again; a better time or more stars alone leave
    // the flag as it is.
    if (newData.score > record.best.score) record.best.isSubmitted = false;
    record.best.score = std::max(record.best.score, newData.score);
    record.best.stars = std::max(record.best.stars, newData.stars);
    SaveScoreData();
    return record;
}

bool SaveDataManager::SetScoresToSubmitted(const std::string& fileName) {
    const auto found = ScoreDatas().find(LevelHelper::GetName(fileName));
    if (found == ScoreDatas().end()) return false;
    found->second.best.isSubmitted = found->second.last.isSubmitted = true;
    SaveScoreData();
    return true;
}

// Takes the short name directly, unlike SetScoresToSubmitted, which shortens a file name.
void SaveDataManager::SetScoreToSubmitted(const std::string& shortName, int reported) {
    const auto found = ScoreDatas().find(shortName);
    if (found == ScoreDatas().end()) return;
    for (ScoreData* result : {&found->second.best, &found->second.last})
        result->isSubmitted |= reported == FloorToInt(result->score) || reported == RoundToInt(result->score);
    SaveScoreData();
}

int SaveDataManager::GetTotalStars() {
    double total = 0;
    for (const auto& [name, record] : GetScoreData()) total += record.best.stars;
    return TruncateToInt(total);
}

int SaveDataManager::getUnlockedGroups(int stars) {
    // Finds the first cost above the given stars, so meeting a cost exactly is enough: 9 stars
    // give 0, 10 give 1 and 25 give 2.
    const auto firstClosed = std::upper_bound(levelGroupCosts.begin(), levelGroupCosts.end() - 1, stars);
    return static_cast<int>(firstClosed - levelGroupCosts.begin());
}

void SaveDataManager::SetUserSetting(const std::string& key, const std::string& value) {
    // The whole map is saved below, so it is refreshed first to keep the settings already in the
    // store.
    LoadStored(settingsKey, userDatas);
    userDatas[ToLower(key)] = ToLower(value);
    SerializationUtil::SaveJSON(settingsKey, userDatas);
}

std::optional<std::string> SaveDataManager::GetUserSetting(const std::string& key) {
    LoadStored(settingsKey, userDatas);
    const auto found = userDatas.find(key);
    return found == userDatas.end() ? std::nullopt : std::optional(found->second);
}

bool SaveDataManager::GetSettingBool(const std::string& key, bool defaultValue) {
    const std::optional<std::string> value = GetUserSetting(ToLower(key));
    // The default serves only for a missing key; a stored value other than "true" reads as false,
    // even when the default is true.
    return value ? ToLower(*value) == "true" : defaultValue;
}

}  // namespace Corvane::Managers
