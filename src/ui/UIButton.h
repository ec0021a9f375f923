#pragma once

#include "engine/canvas/EventHandlers.h"
#include "messages/Enums.h"

namespace Corvane {

// Base of the buttons that answer a click with one message and the click sound.
class UIButton : public Component, public PointerClickHandler {
public:
    // A message of any class, ready to be sent. An empty one stands for none.
    using Envelope = std::function<void()>;

    void OnPointerClick(PointerEventData& pointerData) override;
    // The base knows a message by its class name, `eventName`. No message of the game can be made that way.
    virtual Envelope CreateMessage(const PointerEventData& /*pointerData*/) { return {}; }
    virtual bool Interactable() const { return _interactable; }
    virtual void SetInteractable(bool interactable) { _interactable = interactable; }

    std::string eventName;

private:
    bool _interactable = true;
};

class ShowPanelBtn : public UIButton {
public:
    explicit ShowPanelBtn(UIPanelType panelType = {}) : switchToPanel(panelType) {}

    Envelope CreateMessage(const PointerEventData& pointerData) override;

    UIPanelType switchToPanel;
};

class OpenUrlBtn : public UIButton {
public:
    explicit OpenUrlBtn(std::string address = {}) : url(std::move(address)) {}

    Envelope CreateMessage(const PointerEventData& pointerData) override;

    std::string url;
};

}  // namespace Corvane
