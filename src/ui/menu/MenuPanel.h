#pragma once

#include "messages/StartupMessages.h"
#include "ui/UIPanel.h"
#include "ui/menu/LoadLevelButton.h"

#include <span>

namespace Corvane {

class SplashPanel;

// A menu that lists the levels in small grids, which stars open one after another. It can stand in for the map.
class MenuPanel : public UIPanel {
public:
    void Show() override;
    // Counts the stars again, and locks and opens the grids by them.
    void UpdateLevelButtonScores();
    // Opens the buttons of the newest grid one by one.
    Routine UnlockLevels();
    void SetUnlockAnimationTo(const SceneObject& object);
    std::string GetLockedInfoText(int x, int y) const;
    void SnapTo(const RectTransform& target);

    Template gridTemplate;
    Template levelTemplate;  // Has a LoadLevelButton on its root.
    Ref<SceneObject> gridContainer;
    int levelsPerGrid = 4;

    Ref<RectTransform> lockedInfoBox;  // Among the grids.
    Ref<Text> lockedInfoText;
    Ref<Text> totalStarsText;
    Ref<RectTransform> starCounter;
    Ref<RectTransform> languageButton;
    Ref<RectTransform> facebookButton;
    Ref<RectTransform> highscoreButton;
    Ref<RectTransform> achievementsButton;
    Ref<Button> corvaneAd;

    Ref<SplashPanel> splashPanel;
    Ref<ScrollView> scrollView;
    Ref<RectTransform> scrollContent;
    Ref<SceneObject> unlockAnimation;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDefaultDataLoaded(const NDefaultDataLoaded& msg);
    void OnSetupComplete(const NSetupComplete& msg);

    bool AddLevelButton(const std::string& levelName, SceneObject& grid);
    void CountStars();
    std::span<const Ref<LoadLevelButton>> ButtonsOf(int grid) const;

    ModuleRefs* modules = nullptr;
    const DefaultData* defaults = nullptr;
    std::vector<Ref<LoadLevelButton>> levelButtons;
    std::vector<Ref<SceneObject>> gridGroups;
    std::vector<std::string> lockedString;
    int totalStars = 0;
    bool didSetup = false;
};

}  // namespace Corvane
