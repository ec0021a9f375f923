#pragma once

#include "framework/Messenger.h"
#include "messages/StartupMessages.h"
#include "messages/UIMessages.h"
#include "ui/UIPanel.h"

namespace Corvane {

// Makes one type of panel current at a time. The panels are the grandchildren of the UI scene's root.
class UIManager : public Listener {
public:
    using PanelList = std::vector<Ref<UIPanel>>;

    UIManager();

    // Shows every panel of that type and hides the others, in one pass in scene order.
    void ShowPanel(UIPanelType type);
    UIPanelType CurPanel() const { return curPanel; }
    const PanelList& Panels() const { return panels; }

    static void IndexPanels(const SceneObject& root, PanelList& list);
    static void HideAll(const PanelList& list);

private:
    void OnSceneLoaded(const NSceneLoaded& msg);
    void OnShowPanel(const CShowPanel& msg) { ShowPanel(msg.panelType); }
    void OnToggleUI(const CToggleUI& msg);

    Ref<SceneObject> uiRoot;
    PanelList panels;
    UIPanelType curPanel = UIPanelType::UNDEFINED;
};

}  // namespace Corvane
