/*
 * Turns a game-over message into a saved record and a filled-in card. OnGameOver records the
 * result, writes the labels and stars, and then asks by message for the panel, whose Show picks
 * the buttons and the content for the kind of level. Both rest on modules, which is null until
 * NSetupComplete arrives, so neither may run before that.
 */
#include "ui/panels/GameOverPanel.h"

#include "engine/canvas/Text.h"
#include "framework/TextUtil.h"
#include "framework/localization/Loc.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/save/SaveDataManager.h"
#include "messages/GameFlags.h"
#include "messages/ModuleRefs.h"
#include "messages/UIMessages.h"
#include "ui/BackButtonManager.h"
#include "ui/Readouts.h"
#include "ui/panels/MenuButtons.h"

namespace Corvane {

void GameOverPanel::OnStart() {
    Messenger::AddListener(this, &GameOverPanel::OnGameOver);
    Messenger::AddListener<NSetupComplete>(this, [this](const NSetupComplete& msg) { modules = msg.modules; });
    Messenger::AddListener(this, &GameOverPanel::OnHideGameCenter);
    // MenuButtons::OnCreate switches Retry and Next off, so this has to run after it. Show sets
    // Next again but not Retry, which depends on this loop.
    for (Button* button : {menuButtons->Menu, menuButtons->Retry, menuButtons->Next}) {
        MenuButtons::SetShown(button, true);
    }
}

void GameOverPanel::Show() {
    const bool community = modules->level->ComunityLevel();
    const bool playTest = LevelManager::playFromEditor;
    GameFlags::ComunityDirect() = community;
    MenuButtons::SetShown(menuButtons->Next, !playTest);
    MenuButtons::SetShown(menuButtons->Highscore, !community && !hideGameCenter && !playTest);
    MenuButtons::SetShown(menuButtons->Editor, playTest);
    content->SetActive(!playTest);
    editorContent->SetActive(playTest);
    onShow();
    UIPanel::Show();
}

void GameOverPanel::OnGameOver(const NGameOver& msg) {
    BackButtonManager::state = BackButtonManager::State::END;
    // Recorded before the labels are written, because the best score on the card comes from the
    // record that the update gives back.
    const float best = RecordResult(msg);

    // A stranger's level and a play-test are nameless here. Without a record there is no best score to show: -1
    // would read as one.
    const Level* level = modules->level->CurrentLevel();
    const bool named = level && !modules->level->ComunityLevel() && !LevelManager::playFromEditor;
    // A best score of 0 counts and is shown. A named level that is missing from the save data
    // shows its name without a best score.
    const bool hasBest = named && best >= 0;
    labelLevel->SetText(named ? GetLevelName(*level) : "");
    labelBestScore->SetText(hasBest ? GetBestScore(FormatScore(best)) : "");
    labelLevel->Object().SetActive(named);
    labelBestScore->Object().SetActive(hasBest);

    labelScore->SetText(FormatScore(msg.score));
    labelTime->SetText(Readouts::Clock(msg.time));
    stars.Show(msg.stars);
    // Sent last, so that the card comes up with its texts already in place.
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::GAME_OVER});
}

// Not so a downloaded level, a play-test or the demo, whose stars must open no gates.
bool GameOverPanel::IsInCampaign(const Level* level) const {
    return level && modules->saveData->IndexOf(level->fileName);
}

float GameOverPanel::RecordResult(const NGameOver& result) const {
    constexpr float noScore = -1;
    const Level* level = modules->level->CurrentLevel();
    // This also covers a null level, so the level can be dereferenced below.
    if (!IsInCampaign(level)) return noScore;
    const auto record = SaveDataManager::UpdateScoreData(level->fileName, {result.time, result.score, result.stars});
    return record ? record->best.score : noScore;
}

void GameOverPanel::OnHideGameCenter(const NHideGameCenter& msg) {
    // Kept for the next Show, which sets the button again and would otherwise bring it back.
    hideGameCenter = msg.hide;
    MenuButtons::SetShown(menuButtons->Highscore, !msg.hide);
}

void GameOverPanel::OnClickRetry() const {
    Messenger::Dispatch(CLoadLevel{.type = GenericStatus::CURRENT});
}

void GameOverPanel::OnClickNext() const {
    Messenger::Dispatch(CLoadLevel{.type = GenericStatus::NEXT});
}

std::string GameOverPanel::FormatScore(float score) {
    return Readouts::Grouped(score, ' ');
}

std::string GameOverPanel::GetLevelName(const Level& level) {
    const std::string number = Readouts::LevelNumber(level.fileName);
    return number.empty() ? level.levelData.levelName : number + " : " + level.levelData.levelName;
}

std::string GameOverPanel::GetBestScore(std::string_view score) {
    constexpr int bestScoreText = 1010;
    // The localized text has to carry the marker [SCORE]; without it the score does not appear.
    return ReplaceAll(Loc::Get(bestScoreText), "[SCORE]", score) + " ";
}

}  // namespace Corvane
