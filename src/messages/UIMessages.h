#pragma once

#include "engine/math/Vector.h"
#include "messages/Enums.h"

#include <functional>
#include <string>

// Panels and dialogs, the windows over entities, and the level map.
namespace Corvane {

struct CShowPanel {
    const PointerEventData* pointerData = nullptr;
    UIPanelType panelType{};
};

struct CToggleUI {
    bool hide = false;
};

struct NEnterPanel {
    UIPanelType type{};
};

struct NExitPanel {
    UIPanelType type{};
};

struct COpenModalWindow {
    using OnClick = std::function<void()>;
    std::string message{};
    std::string labelOK{};
    std::string labelCancel{};
    bool showCancel = false;
    OnClick OnOK{};
    OnClick OnCancel{};
    bool background = false;  // Dims the screen behind.
};

struct CScrollMainMenu {
    Vec2 position{};
};

struct NGUIButtonClick {};

struct NFlashingWarning {
    SceneObject* owner = nullptr;  // The entity's object, or none for the production wheel.
};

struct NValueAdjusterChanged {
    float value = 0;
    bool binary = false;  // The wheel is switching a plant on or off.
};

// A window that was inactive is shown.
struct NNotificationAppear {
    IGameEntityBehaviour* entity = nullptr;
    EntityNotificationType type{};
    INotificationWindow* window = nullptr;
};

struct NNotificationShow {
    IGameEntityBehaviour* entity = nullptr;
    EntityNotificationType type{};
    INotificationWindow* window = nullptr;
};

// A window opens to show its text.
struct NNotificationOpen {
    IGameEntityBehaviour* entity = nullptr;
    EntityNotificationType type{};
};

struct NNotificationClose {
    IGameEntityBehaviour* entity = nullptr;
    EntityNotificationType type{};
};

struct NNotificationDisappear {
    IGameEntityBehaviour* entity = nullptr;
    EntityNotificationType type{};
};

// Is the production wheel open?
struct QVisibleAdjuster {
    bool value = false;
};

// Is any build-size button shown?
struct QVisibleCableButtons {
    bool value = false;
};

struct NNodeMapLoaded {
    NodeMap* nodeMap = nullptr;
    NodeMapPools* pools = nullptr;
    SceneObject* go = nullptr;
    NodeMapGates* gates = nullptr;
    NodeStarAnim* anim = nullptr;
};

struct NNodeStarAnimDone {
    NodeGateBehaviour* gate = nullptr;
};

struct NUnlockLevelButton {
    int sequence = 0;  // Its place in a run of unlocks.
};

struct COpenLevelEditor {};

}  // namespace Corvane
