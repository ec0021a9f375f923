/*
 * Ties the level map to the menu panel's comings and goings. Loading the map comes first: it
 * supplies the map, routes clicks and pans to it and starts the listening for panel changes. From
 * then on, entering the menu turns the map's camera on and leaving it turns the camera off, with
 * the splash played on the first entry.
 */
#include "ui/menu/NodeMapPanel.h"

#include "engine/scene/PerRun.h"
#include "framework/Messenger.h"
#include "ui/BackButtonManager.h"
#include "ui/input/PointerHandler.h"
#include "ui/map/NodeMap.h"
#include "ui/menu/SplashPanel.h"

namespace Corvane {
namespace {

constexpr Vec3 farAboveTheBoard{0, 2000, 0};

}  // namespace

NodeMapPanel* NodeMapPanel::instance() {
    return PerRun<Ref<NodeMapPanel>>();
}

bool NodeMapPanel::DidLoadMenu() {
    return instance() && instance()->splashPanel->splashCompleted;
}

void NodeMapPanel::OnCreate() {
    PerRun<Ref<NodeMapPanel>>() = this;
    type = UIPanelType::MENU;
    Messenger::AddListener(this, &NodeMapPanel::OnNodeMapLoaded);
}

void NodeMapPanel::OnNodeMapLoaded(const NNodeMapLoaded& msg) {
    // Only now, since both handlers use nodeMap without a check.
    Messenger::AddListener(this, &NodeMapPanel::OnEnterPanel);
    Messenger::AddListener(this, &NodeMapPanel::OnExitPanel);
    nodeMap = msg.nodeMap;
    msg.go->SetPosition(farAboveTheBoard);
    pointerHandler->OnClick(nodeMap, std::bind_front(&NodeMap::OnClick, msg.nodeMap))
        .OnPan(nodeMap, std::bind_front(&NodeMap::OnPan, msg.nodeMap));
}

void NodeMapPanel::OnEnterPanel(const NEnterPanel& msg) {
    if (msg.type != UIPanelType::MENU) return;
    BackButtonManager::state = BackButtonManager::State::MENU;
    if (splashPanel->didSplash) {
        splashPanel->splashCompleted = true;
    } else {
        // Added before Show(), which raises onSplashReset at once. Show() also sets didSplash, so
        // a later entry does not add them again.
        splashPanel->onSplashReset.Add(nodeMap, std::bind_front(&NodeMap::ResetCamera, nodeMap.Get()));
        splashPanel->onSplashStart.Add(nodeMap, std::bind_front(&NodeMap::AnimateCamera, nodeMap.Get()));
        splashPanel->Show();
    }
    nodeMap->CameraOn();
    if (ComunityDirect()) Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::COMMUNITY});
}

void NodeMapPanel::OnExitPanel(const NExitPanel& msg) {
    if (msg.type == UIPanelType::MENU) nodeMap->CameraOff();
}

}  // namespace Corvane
