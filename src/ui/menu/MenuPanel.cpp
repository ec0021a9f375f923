/*
 * Builds the grids of level buttons, shows their stars and locks, and plays an animation when new
 * stars open a grid. NDefaultDataLoaded must come before NSetupComplete, whose handler reads
 * `defaults` to build the buttons. With progression on, each later Show() recounts the stars and
 * compares the open groups before and after. CountStars() sets `totalStars`, from which the locks,
 * the hint and the animation follow.
 */
#include "ui/menu/MenuPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/D.h"
#include "framework/Messenger.h"
#include "framework/TextUtil.h"
#include "framework/localization/Loc.h"
#include "level/DefaultData.h"
#include "level/Level.h"
#include "level/save/LevelHelper.h"
#include "level/save/SaveDataManager.h"
#include "messages/LevelMessages.h"
#include "messages/ModuleRefs.h"
#include "messages/UIMessages.h"
#include "ui/BackButtonManager.h"
#include "ui/menu/SplashPanel.h"

namespace Corvane {
namespace {

constexpr int lockedHintText = 1009;
constexpr int gridThatShowsTheAd = 2;
constexpr float sparkSeconds = 0.1f;
constexpr float secondsBetweenUnlocks = 0.3f;
constexpr float sparkDistance = 20;

// Two flags rather than one, because a new button shows neither image until its stars are counted.
void ShowStar(const LoadLevelButton::StarImage& star, bool won, bool missing) {
    star.active->Object().SetActive(won);
    star.inactive->Object().SetActive(missing);
}

}  // namespace

void MenuPanel::Show() {
    BackButtonManager::state = BackButtonManager::State::MENU;
    UIPanel::Show();
    // `didSetup` is tested first, as `defaults` is not set until its message has come.
    if (!didSetup || !defaults->unlockLevelsWithProgression) return;

    // Must be read before the update, which overwrites `totalStars`.
    const int groupsBefore = SaveDataManager::getUnlockedGroups(totalStars);
    UpdateLevelButtonScores();
    if (SaveDataManager::getUnlockedGroups(totalStars) <= groupsBefore) return;
    D::Log("SHOW ANIMATION FOR UNLOCKING LEVELS!!!!");
    StartRoutine(UnlockLevels());
}

void MenuPanel::UpdateLevelButtonScores() {
    CountStars();
    const int lastOpen = SaveDataManager::getUnlockedGroups(totalStars);
    // `lastOpen` is an index that starts at 0. With 10 levels per grid and a `lastOpen` of 1, 20
    // levels are open.
    modules->saveData->numOpenedLevels = levelsPerGrid * (lastOpen + 1);

    SceneObject& hint = lockedInfoBox->Object();
    // At the front, the hint pushes each grid's index up by one, so the index of the last open
    // grid is the place just behind it once the hint is taken out. From hint, A, B, C with B the
    // last open, moving the hint to 2 gives A, B, hint, C.
    hint.SetAsFirstSibling();
    int placeOfHint = 0;
    for (int grid = 0; grid < std::ssize(gridGroups); ++grid) {
        const bool locked = grid > lastOpen;
        if (!locked) placeOfHint = gridGroups[grid]->SiblingIndex();
        if (!locked && grid == gridThatShowsTheAd) corvaneAd->Object().SetActive(true);
        for (const LoadLevelButton* level : ButtonsOf(grid)) {
            level->ShowLocked(locked);
            level->button->SetInteractable(!locked);
        }
    }

    if (!defaults->unlockLevelsWithProgression) return;
    const bool someLocked = lastOpen < std::ssize(gridGroups) - 1;
    // The cost is read only while a locked grid remains; after the last one the text is empty.
    lockedInfoText->SetText(someLocked ? GetLockedInfoText(totalStars, SaveDataManager::levelGroupCosts[lastOpen])
                                       : "");
    hint.SetActive(true);
    hint.SetSiblingIndex(placeOfHint);
}

Routine MenuPanel::UnlockLevels() {
    // Only the newest grid is animated, even if the stars opened several at once.
    const int grid = SaveDataManager::getUnlockedGroups(totalStars);
    if (grid >= std::ssize(gridGroups)) co_return;
    // The flag includes inactive objects, which is needed because OnStart() switches the animation
    // off.
    const auto effects = unlockAnimation->GetComponentsInChildren<ParticleSystem>(true);
    SnapTo(RectTransform::Of(*gridGroups[grid]));
    // The update has already shown these buttons as open, so they are closed again to open one by
    // one.
    for (const LoadLevelButton* level : ButtonsOf(grid)) level->ShowLocked(true);

    int sequence = 0;
    for (const LoadLevelButton* level : ButtonsOf(grid)) {
        unlockAnimation->SetActive(true);
        SetUnlockAnimationTo(level->Object());
        for (ParticleSystem* effect : effects) effect->Play();
        Messenger::Dispatch(NUnlockLevelButton{sequence++});
        // The sparks get a head start on the lock. Each button takes 0.1 + 0.3 seconds, so ten
        // take about 4.
        co_await Seconds(sparkSeconds);
        level->ShowLocked(false);
        co_await Seconds(secondsBetweenUnlocks);
    }
}

void MenuPanel::SetUnlockAnimationTo(const SceneObject& object) {
    const auto* rect = object.GetComponentInChildren<RectTransform>();
    if (!rect) return D::Warn("No rectangle to put the unlock animation on in", object.name);
    // The rectangle's centre is used as a point in screen pixels, which fits a canvas drawn as an
    // overlay. `sparkDistance` is the depth in front of the camera.
    unlockAnimation->SetPosition(Camera::Main()->ScreenToWorldPoint({Vec2{rect->WorldCenter()}, sparkDistance}));
}

std::string MenuPanel::GetLockedInfoText(int x, int y) const {
    std::string text;
    // Each word is followed by a space, the last one too. With 12 and 20, "[X]/[Y]" becomes
    // "12/20".
    for (const std::string& word : lockedString) {
        text += ReplaceAll(ReplaceAll(word, "[X]", std::to_string(x)), "[Y]", std::to_string(y)) + ' ';
    }
    return text;
}

void MenuPanel::SnapTo(const RectTransform& target) {
    // The hint may just have moved among the grids, so the layout has to be brought up to date
    // before positions are read.
    Canvas::UpdateLayouts();
    const SceneObject& view = scrollView->Object();
    // Aims half a screen above the target, so that the grid ends up further down the view and not
    // at its edge.
    const Vec3 aboveTarget = target.Object().Position() + axisUp * (float(Screen::Height()) / 2);
    const Vec3 content = scrollContent->Object().Position();
    scrollContent->SetAnchoredPosition(view.InverseTransformPoint(content) - view.InverseTransformPoint(aboveTarget));
}

void MenuPanel::OnCreate() {
    Messenger::AddListener<NLevelLoaded>(
        this, [](const NLevelLoaded&) { Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::DEFAULT}); });
    Messenger::AddListener(this, &MenuPanel::OnDefaultDataLoaded);
    Messenger::AddListener(this, &MenuPanel::OnSetupComplete);
    Messenger::AddListener<CScrollMainMenu>(this, [this](const CScrollMainMenu& msg) {
        scrollView->StopMovement();
        scrollContent->SetAnchoredPosition(msg.position);
    });
}

void MenuPanel::OnStart() {
    unlockAnimation->SetActive(false);
    if (!splashPanel->didSplash) splashPanel->Show();
    Loc::Get(lockedHintText, this, [this](const std::string& text) {
        const auto words = Split(text, ' ');
        lockedString.assign(words.begin(), words.end());
    });
}

void MenuPanel::OnDefaultDataLoaded(const NDefaultDataLoaded& msg) {
    defaults = msg.data;
    if (!defaults->unlockLevelsWithProgression) {
        lockedInfoBox->Object().SetActive(false);
        starCounter->Object().SetActive(false);
    }
    // A language fixed by the defaults leaves the player nothing to choose.
    languageButton->Object().SetActive(defaults->languageOverride == SystemLanguage::Unknown);
    for (const RectTransform* social : {highscoreButton, facebookButton, achievementsButton}) {
        social->Object().SetActive(defaults->enableSocialServices);
    }
}

void MenuPanel::OnSetupComplete(const NSetupComplete& msg) {
    didSetup = true;
    modules = msg.modules;
    gridGroups.clear();

    const auto& levels = modules->saveData->LevelList();
    const int cap = defaults->playableLevelsCap;
    // A cap of 0 or less means no cap. A cap of 20 on 15 levels gives 15.
    const int count = cap > 0 ? std::min(cap, int(levels.size())) : int(levels.size());
    for (int i = 0; i < count; ++i) {
        // Opens a grid at each multiple of `levelsPerGrid`, the same division that ButtonsOf()
        // uses. With 10 per grid, index 23 goes into grid 2.
        if (i % levelsPerGrid == 0) gridGroups.emplace_back(SceneObject::Instantiate(gridTemplate, gridContainer));
        if (!AddLevelButton(levels[i]->fileName, *gridGroups.back())) return D::Err("Error in loading level list");
    }
    if (defaults->unlockLevelsWithProgression) UpdateLevelButtonScores();
}

// False for a name that does not begin with a number.
bool MenuPanel::AddLevelButton(const std::string& levelName, SceneObject& grid) {
    // Checked before anything is created, so a bad name leaves no half-made button behind.
    const int number = LevelHelper::GetWorld(levelName);
    if (number < 0) return false;

    auto& level = *SceneObject::Instantiate(levelTemplate, &grid).GetComponent<LoadLevelButton>();
    level.Object().name = level.levelName = levelName;
    level.levelNumber->SetText(std::to_string(number));
    // The handler keeps its own copy of the name, since the reference may not outlive this call.
    level.button->onClick.Add([levelName] {
        Messenger::Dispatch(NGUIButtonClick{});
        Messenger::Dispatch(CLoadLevel{.levelName = levelName});
    });
    level.button->SetInteractable(true);
    level.ShowLocked(false);
    for (const auto& star : level.scoreImages) ShowStar(star, false, false);
    levelButtons.emplace_back(level);
    return true;
}

void MenuPanel::CountStars() {
    // Counted afresh each time, so repeated calls do not add up.
    totalStars = 0;
    for (const LoadLevelButton* level : levelButtons) {
        const int best = SaveDataManager::GetLevelScore(level->levelName).best.stars;
        totalStars += best;
        // With a best of 2 and three images, the first two show as won and the third as missing.
        for (int i = 0; i < std::ssize(level->scoreImages); ++i) ShowStar(level->scoreImages[i], i < best, i >= best);
    }
    totalStarsText->SetText(std::to_string(totalStars));
}

std::span<const Ref<LoadLevelButton>> MenuPanel::ButtonsOf(int grid) const {
    // Both cuts are limited to what is there. With 10 per grid and 23 buttons, grid 2 gets the
    // last 3 and grid 3 gets none.
    const auto rest = std::span(levelButtons).subspan(std::min<std::size_t>(grid * levelsPerGrid, levelButtons.size()));
    return rest.first(std::min<std::size_t>(levelsPerGrid, rest.size()));
}

}  // namespace Corvane
