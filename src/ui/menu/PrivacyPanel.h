#pragma once

#include "engine/scene/Event.h"
#include "ui/UIButton.h"
#include "ui/UIPanel.h"

namespace Corvane {

// Stands in front of the menu until the player accepts the terms.
class PrivacyPanel : public UIPanel {};

// Stores the approval, has the online services started, and goes on to the menu.
class AcceptPrivacyBtn : public UIButton {
public:
    Envelope CreateMessage(const PointerEventData& pointerData) override;

    Event<> startOnlineServices;
};

}  // namespace Corvane
