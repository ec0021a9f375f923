#pragma once

#include "editor/BoardEditor.h"
#include "editor/LevelEditorConfigPanel.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"
#include "ui/UIPanel.h"

namespace Corvane {

class ToolbarButton;

// The screen of the level editor. It opens on the draft, stores it whenever the board could be lost, writes the
// settings into the level, and hands it over for a play-test. The work on the board itself is BoardEditor's.
class UIPanelEditor : public UIPanel {
public:
    // True while the editor is open, and during the frame in which a play-test's picture is taken.
    static bool inEditor();

    void Show() override;
    // Other panels come and go over the editor; only NewHide closes it.
    void Hide() override {}

    void OnOpenEditor();
    // Stores the draft and closes, but leaves the level loaded.
    void NewHide();
    void ResetLevel();
    // Spreads that many breakdowns evenly over the level's progress.
    void SetLevelEvents(int count);

    Ref<BoardEditor> board;
    Ref<LevelEditorConfigPanel> configPanel;
    Template toolbarButtonTemplate;
    Ref<SceneObject> containerToolbar;
    Ref<Button> btnDelete;
    Ref<Button> btnReset;
    Ref<Button> btnMenu;
    Ref<Button> btnConfig;
    Ref<Button> btnReturn;
    Ref<Button> btnPlay;

private:
    void OnCreate() override;
    void OnApplicationPause(bool suspended) override;
    void OnApplicationQuit() override { StoreDraft(); }

    void CreateToolbar();
    void BindButtons();
    void OnDefaultDataLoaded(const NDefaultDataLoaded& msg) const;
    void OnCurrencyAvailable(QCurrencyAvailable& query) const;

    void LoadDraft();
    void Load(std::shared_ptr<Level> level);
    void StoreDraft() const;
    static void SetCableButtons();

    void OnMenuClick();
    void OnResetLevelClick();
    void OnConfigClick() const;
    void OnPlayClick();
    static void SaveUploadData(std::function<void()> onComplete);
    void OnScreenshotComplete();

    void OnSetCurrency(CurrencyType kind, int amount) const;
    void UpdateEntityWarning() const;

    ModuleRefs* modules = nullptr;
    std::shared_ptr<Level> _level;  // None while the editor is closed.
    std::vector<ToolbarButton*> _toolbarButtons;
};

}  // namespace Corvane
