/*
 * Fills a card with one of three pages: the scores of the whole campaign, the score of one level,
 * or the achievements. Scores and unlocked goals come from PlayServices under service ids, while
 * stars and progress come from the save. Nothing is kept between calls, so the caller must fill a
 * fresh card when the data changes. Buttons only tell PlayServices which page to show or close;
 * they leave the card itself alone.
 */
#include "content/services/ServicePages.h"

#include "engine/platform/PlayServices.h"
#include "framework/Messenger.h"
#include "framework/TextUtil.h"
#include "framework/localization/Loc.h"
#include "level/Level.h"
#include "level/save/LevelHelper.h"
#include "level/save/SaveDataManager.h"
#include "messages/ModuleRefs.h"
#include "messages/StartupMessages.h"
#include "online/scores/HighScoreManager.h"
#include "ui/Readouts.h"
#include "ui/widgets/NavigationButtons.h"

namespace Corvane::Content {
namespace {

// The ids count up from 2800, so a new one in the middle shifts all that follow and must go along
// with the texts. The achievement names take 2810 to 2819.
enum TextId {
    leaderboardsText = 2800,
    achievementsText,
    youText,
    noScoreText,
    allLevelsText,
    bestScoresText,
    unlockedText,
    collectText,
    winAllText,
    perfectAllText,
    firstAchievementText,  // The ten names follow in their order.
};

// Goals reads this many entries of levelGroupCosts. With the two goals for the whole campaign they
// make up the ten names.
constexpr int starAchievements = 8;
constexpr int starsPerLevel = 3;
// The list height in FillLeaderboards rests on this: six rows with gaps of 6 take 300, and the 22
// left of 322 are half of the seventh row. Change them together.
constexpr float rowHeight = 44;

// Returns a reference, not a copy. FillLeaderboard compares iterators from two separate calls,
// which works only if both see the same list.
const std::vector<std::shared_ptr<Level>>& Campaign() {
    return Messenger::Ask(QGetModules{}).modules->saveData->LevelList();
}

// FillLeaderboard finds a level by comparing this id with the one it is given, so both must be
// formed in the same way.
std::string LeaderboardOf(const Level& level) {
    return LevelHelper::ServiceId(HighScoreManager::LeaderBoardName(level.fileName));
}

std::string NameOf(const Level& level) {
    const GenericLevelData& data = level.levelData;
    return data.localizedLevelName == GenericLevelData::noText ? data.levelName : Loc::Get(data.localizedLevelName);
}

// Without a name from the service, the entry shows the localized word for the player instead.
std::string PlayerName() {
    const std::string name = PlayServices::LocalUserName();
    return name.empty() ? Loc::Get(youText) : name;
}

std::string WithNumber(TextId text, int number) {
    return ReplaceAll(Loc::Get(text), "{0}", std::to_string(number));
}

void AddHeader(Ui card, std::string_view icon, const Words& title, const Words& subtitle) {
    const Ui header = card.Row("Header", 12);
    header.Icon("Icon", icon, 36).Tint(theme.gold);
    const Ui words = header.Column("Words", 0).Grow();
    words.Title("Title", title).FontSize(24).Align(Anchor::left);
    words.Caption("Subtitle", subtitle).Align(Anchor::left);
    header.IconButton("Close", "IconClose").With<ButtonClickSound>().OnClick(PlayServices::ClosePage);
}

// A missing score is not a zero: 0 shows as a gold "0", while no score shows as a muted dash.
void AddScore(Ui row, std::optional<std::int64_t> score) {
    row.Heading("Score", score ? Readouts::Grouped(static_cast<double>(*score), ' ') : "–")
        .Width(100)
        .Align(Anchor::right)
        .Tint(score ? theme.gold : theme.muted);
}

void AddLevelRow(Ui list, const Level& level) {
    const std::optional<std::int64_t> score = PlayServices::BestScore(LeaderboardOf(level));
    const Ui row = list.Box(level.fileName, score ? theme.inkLight : theme.inkDeep);
    row.Height(rowHeight).Row().Padding(theme.gap, 0);
    row.Caption("Number", Readouts::LevelNumber(level.fileName)).Width(44).Align(Anchor::left);
    row.Label("Name", NameOf(level)).Grow().Align(Anchor::left).Tint(score ? theme.paper : theme.muted);
    // The stars come from the save and the score from the service, so the two can differ. Without
    // a score the loop below adds no stars, whatever the save holds. With 2 won, the first two are
    // gold and the third is dark.
    const int won = SaveDataManager::GetLevelScore(level.fileName).best.stars;
    const Ui stars = row.Row("Stars", 2);
    for (int star = 0; score && star < starsPerLevel; ++star)
        stars.Icon("Star", "IconStar", 18).Tint(star < won ? theme.gold : theme.ink);
    AddScore(row, score);
}

struct Goal {
    // Serves twice: as the source of the service id and as the name of the tile.
    std::string key;
    std::string task;
    std::string_view icon;
    int reached;
    int needed;

    // The service decides, not the counts. A goal may have reached all it needs and still show as
    // locked until the service says otherwise.
    bool IsUnlocked() const { return PlayServices::IsUnlocked(LevelHelper::ServiceId(key)); }
};

// The order is fixed: FillAchievements pairs each goal with a name by its position, so goals and
// name texts must be moved together.
std::vector<Goal> Goals() {
    std::vector<Goal> goals;
    const int stars = SaveDataManager::GetTotalStars();
    // All of these measure the same total of stars against rising or falling costs as the table
    // gives them. Group 0 gets the key "g1".
    for (int group = 0; group < starAchievements; ++group) {
        const int cost = SaveDataManager::levelGroupCosts.at(std::size_t(group));
        goals.push_back({"g" + std::to_string(group + 1), WithNumber(collectText, cost), "IconStar", stars, cost});
    }
    const SaveDataManager::Results& results = SaveDataManager::GetScoreData();
    const auto isPerfect = [](const auto& result) { return result.second.best.stars >= starsPerLevel; };
    const int levels = int(Campaign().size());
    // Progress here is the number of entries in the score data, set against the number of levels
    // in the campaign.
    goals.push_back({"completed", Loc::Get(winAllText), "IconElectricity", int(results.size()), levels});
    goals.push_back({"three_stars", Loc::Get(perfectAllText), "IconTrophy",
                     int(std::ranges::count_if(results, isPerfect)), levels});
    return goals;
}

void AddGoal(Ui grid, const Goal& goal, int nameText) {
    const bool unlocked = goal.IsUnlocked();
    const Ui tile = grid.Box(goal.key, unlocked ? theme.inkLight : theme.inkDeep).Row(10).Padding(10, 0);
    tile.Disc("Badge", unlocked ? theme.gold : theme.ink, 40)
        .Icon("Icon", goal.icon, 24)
        .Tint(unlocked ? theme.ink : theme.muted);
    const Ui words = tile.Column("Words", 0).Grow();
    words.Label("Name", nameText).Bold().Align(Anchor::left).Tint(unlocked ? theme.paper : theme.muted);
    words.Caption("Task", goal.task).Align(Anchor::left);
    if (unlocked) {
        tile.Icon("Done", "IconCheck", 22).Tint(theme.green);
    } else {
        // The total of stars runs on past the cheaper goals, so it is capped: 30 stars for a cost
        // of 20 read "20/20".
        const int reached = std::min(goal.reached, goal.needed);
        tile.Caption("Progress", std::to_string(reached) + "/" + std::to_string(goal.needed));
    }
}

}  // namespace

void FillLeaderboards(Ui card) {
    card.Width(540);
    AddHeader(card, "IconTrophy", leaderboardsText, bestScoresText);
    // Half a row shows at the lower edge, to tell that there are more.
    const Ui list = card.ScrollList("Levels", Vertical, 6).Height(322)["Viewport/Content"];
    for (const auto& level : Campaign()) AddLevelRow(list, *level);
}

void FillLeaderboard(Ui card, const std::string& leaderboard) {
    // The levels keep no service id, so it is worked out for each until one matches.
    const auto level = std::ranges::find(Campaign(), leaderboard, [](const auto& one) { return LeaderboardOf(*one); });
    // An unknown id falls back to the full list. This has to come before anything is added, as
    // FillLeaderboards expects an empty card.
    if (level == Campaign().end()) return FillLeaderboards(card);
    card.Width(440);
    AddHeader(card, "IconTrophy", NameOf(**level), Readouts::LevelNumber((*level)->fileName));

    const std::optional<std::int64_t> score = PlayServices::BestScore(leaderboard);
    const Ui row = card.Box("Entry", theme.inkDeep).Height(72).Row(12).Padding(theme.gap, 0);
    if (score) {
        // The player's own score is the only entry, hence the fixed rank.
        row.Disc("Rank", theme.gold, 40).Heading("Number", "1").Tint(theme.ink);
        row.Heading("Player", PlayerName()).Plain().Grow().Align(Anchor::left);
        AddScore(row, score);
    } else {
        row.Paragraph("Empty", noScoreText).Grow().Tint(theme.muted);
    }
    card.SecondaryButton("All", allLevelsText, "IconMenu")
        .With<ButtonClickSound>()
        .OnClick(PlayServices::ShowLeaderboards);
}

void FillAchievements(Ui card) {
    const std::vector<Goal> goals = Goals();
    const int unlocked = int(std::ranges::count_if(goals, &Goal::IsUnlocked));
    AddHeader(card, "IconMedal", achievementsText, WithNumber(unlockedText, unlocked));
    const Ui grid = card.Child("Goals").Grid(2, {286, 58});
    // The name id advances in step with the goals, from 2810 for "g1" to 2819 for "three_stars".
    for (int nameText = firstAchievementText; const Goal& goal : goals) AddGoal(grid, goal, nameText++);
}

}  // namespace Corvane::Content
