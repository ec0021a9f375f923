/*
 * Presents a level before it starts and again when it is paused, with texts and buttons to suit.
 * Show is the way in: it stops the clock, derives from the score manager's time whether the level
 * has begun, and hands that to ShowButtons. It reads modules, which NSetupComplete fills in, so
 * that message has to come first.
 */
#include "ui/panels/PausePanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/PlexaTime.h"
#include "framework/localization/Loc.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/ScoreManager.h"
#include "messages/GameFlags.h"
#include "messages/ModuleRefs.h"
#include "messages/OnlineMessages.h"
#include "ui/BackButtonManager.h"
#include "ui/Readouts.h"
#include "ui/panels/MenuButtons.h"

namespace Corvane {
namespace {

constexpr int startText = 1012;
constexpr int continueText = 1013;
constexpr int communityName = 1034;
constexpr int communityDescription = 1035;
constexpr int playTestName = 1040;
constexpr int playTestDescription = 1041;

}  // namespace

void PausePanel::OnStart() {
    Messenger::AddListener<NSetupComplete>(this, [this](const NSetupComplete& msg) { modules = msg.modules; });
    Messenger::AddListener<NHideGameCenter>(this, [this](const NHideGameCenter& msg) { hideGameCenter = msg.hide; });
    MenuButtons::SetShown(menuButtons->Menu, true);
    // Sound is switched on here and then left alone, while ShowButtons decides on Menu at each
    // show.
    MenuButtons::SetShown(menuButtons->Sound, true);
}

void PausePanel::Show() {
    UIPanel::Show();
    // The function may be unset, and calling an empty one throws, hence the test before the call.
    // Outside a play-test the texture is cleared, so an old picture does not stay on the card.
    screenshot->texture = LevelManager::playFromEditor && playTestPicture ? playTestPicture() : nullptr;
    screenshot->Object().SetActive(screenshot->texture != nullptr);
    GameFlags::ComunityDirect() = modules->level->ComunityLevel();
    // Skipped when the clock already stands, so showing the card again does not pause it twice.
    if (!PlexaTime::paused()) PlexaTime::Pause();

    // At time 0 the card offers Start. At another time, say 12.5, it offers Restart and Continue,
    // and the back button gets the PAUSE state.
    const bool begun = modules->scoreManager->Time() != 0;
    BackButtonManager::state = begun ? BackButtonManager::State::PAUSE : BackButtonManager::State::START;
    ShowTexts();
    ShowButtons(begun);
}

void PausePanel::ShowTexts() const {
    const auto write = [this](std::string_view number, std::string_view name, std::string_view description) {
        levelNumber->SetText(number);
        // An empty number hides its label, and the next level with a number switches it on again.
        levelNumber->Object().SetActive(!number.empty());
        levelName->SetText(name);
        levelDescription->SetText(description);
    };
    const Level* level = modules->level->CurrentLevel();
    // The order matters: a community level is tested first, so its fixed texts win even when
    // playFromEditor is set.
    if (modules->level->ComunityLevel()) {
        write("", Loc::Get(communityName), Loc::Get(communityDescription));
    } else if (LevelManager::playFromEditor) {
        write("", Loc::Get(playTestName), Loc::Get(playTestDescription));
    } else if (level && !level->fileName.empty()) {
        write(Readouts::LevelNumber(level->fileName), level->levelData.levelName, level->levelData.levelDescription);
    }
}

void PausePanel::ShowButtons(bool begun) const {
    const bool playTest = LevelManager::playFromEditor;
    MenuButtons::SetShown(menuButtons->Menu, !playTest);
    MenuButtons::SetShown(menuButtons->Editor, playTest);
    // The stored flag is read only here, so a change to it takes effect at the next show.
    MenuButtons::SetShown(menuButtons->Highscore, !hideGameCenter && !playTest && !modules->level->ComunityLevel());

    MenuButtons::SetShown(menuButtons->Start, !begun);
    MenuButtons::SetShown(menuButtons->Restart, begun);
    MenuButtons::SetShown(menuButtons->Continue, begun);
    MenuButtons::SetShown(smallPlayButton, begun);
    playButtonText->SetText(Loc::Get(begun ? continueText : startText));
}

}  // namespace Corvane
