#pragma once

#include "online/backend/BackendReplies.h"
#include "ui/UIPanel.h"

#include <array>

namespace Corvane {

class LevelPreviewBox;

// The screen of community levels. It keeps the backend's three lists for a while, and shows the chosen one as a row of
// cards that grows from the left as their pictures arrive.
class CommunityPanel : public UIPanel {
public:
    // Makes the next showing ask for the lists, however fresh they are.
    static bool& refresh();

    void Show() override;
    void Hide() override;

    Template levelBox;
    float levelBoxWidth = 350;
    Ref<RectTransform> levelBoxContainer;
    Ref<ScrollView> scrollRect;
    Ref<Button> closeBtn, editorBtn, randomLevelBtn;
    Ref<Button> topButton, newsButton, userButton;
    // What stands in for the cards when a tab has none, and when the lists could not be had.
    Ref<SceneObject> topEmpty, newsEmpty, userEmpty, unreachable;

private:
    struct Tab {
        Button* button;
        LevelListData::Levels LevelListData::*levels;
        SceneObject* emptyNotice;
    };

    void OnStart() override;
    std::array<Tab, 3> Tabs() const;
    void SelectTab(std::size_t tab);
    void MarkActiveTab() const;

    void LoadLists(bool important, bool isRetry);
    void OnLists(const Plexa::Serve::Reply& reply, bool isRetry);
    void ShowActiveTab();
    void SetPreviews(const LevelListData::Levels& levels);
    Routine LoadPreviews(LevelListData::Levels levels);
    LevelPreviewBox& Box(std::size_t index);
    void SetRowLength(std::size_t cards) const;
    void ClearRow();
    void ShowNotice(const SceneObject* notice) const;

    std::size_t activeTab = 0;
    std::shared_ptr<const LevelListData> list;
    std::vector<Ref<LevelPreviewBox>> boxes;
    RoutineHandle loadPreviewsRoutine;
    double lastLoadTime = 0;  // Of the last reply, good or bad.
    bool isLoadingList = false;
};

}  // namespace Corvane
