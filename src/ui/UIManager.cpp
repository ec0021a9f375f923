/*
 * Collects the panels once the UI scene has loaded, then switches between them on request. Only
 * after they are indexed, initialised and hidden does it listen for messages that show or toggle
 * them.
 */
#include "ui/UIManager.h"

#include "framework/D.h"

namespace Corvane {

UIManager::UIManager() {
    Messenger::AddListener(this, &UIManager::OnSceneLoaded);
}

void UIManager::ShowPanel(UIPanelType type) {
    for (UIPanel* panel : panels) {
        if (!panel) continue;
        if (panel->type == type) {
            curPanel = type;
            panel->Show();
            panel->Focus();
        } else if (panel->Visible()) {
            panel->Hide();
            Messenger::Dispatch(NExitPanel{panel->type});
        }
    }
    // Sent after the whole pass, even when no panel has this type; curPanel then keeps its old
    // value.
    Messenger::Dispatch(NEnterPanel{type});
}

void UIManager::IndexPanels(const SceneObject& root, PanelList& list) {
    // Loops over copies of the child lists, so that a change to the hierarchy during activation
    // cannot upset them.
    for (const SceneObject* layer : std::vector(root.Children())) {
        for (SceneObject* screen : std::vector(layer->Children())) {
            screen->SetActive(true);
            if (auto* panel = screen->GetComponent<UIPanel>()) list.emplace_back(panel);
        }
    }
}

void UIManager::HideAll(const PanelList& list) {
    for (UIPanel* panel : list) {
        if (panel) panel->Hide();
    }
}

void UIManager::OnSceneLoaded(const NSceneLoaded& msg) {
    if (msg.sceneName != SceneName::UI) return;
    if (SceneObject* root = FindAmong(msg.sceneRoots, "UI")) uiRoot = root;
    if (!uiRoot) {
        D::Warn("UIManager cannot find UI root transform");
        return;
    }

    uiRoot->SetPosition({0, 0, 100});
    IndexPanels(*uiRoot, panels);
    for (UIPanel* panel : panels) {
        if (panel) panel->Init();
    }
    HideAll(panels);
    Messenger::AddListener(this, &UIManager::OnShowPanel);
    Messenger::AddListener(this, &UIManager::OnToggleUI);
}

void UIManager::OnToggleUI(const CToggleUI& msg) {
    if (msg.hide) {
        // Hiding leaves curPanel alone and sends no NExitPanel, so the other branch can bring the
        // same panel back.
        HideAll(panels);
    } else {
        ShowPanel(curPanel);
    }
}

}  // namespace Corvane
