#pragma once

#include "engine/canvas/EventHandlers.h"
#include "messages/Forward.h"

// Components that give the button on their object one fixed job.
namespace Corvane {

// Base: does its job on each click of the button, if the object has one.
class ButtonAction : public Component {
protected:
    virtual void OnClick() = 0;
    void OnCreate() override;
};

class ButtonClickSound : public ButtonAction {
    void OnClick() override;
};

// Back to the level in play.
class BtnDefaultPanel : public ButtonAction {
    void OnClick() override;
};

class GotoMenuBtn : public ButtonAction {
    void OnClick() override;
};

// Loads the level again, without its intro card.
class ReloadLevelBtn : public ButtonAction {
    void OnClick() override;
};

class DeselectBtn : public ButtonAction {
    void OnClick() override;
};

// Selects its entity, while it is enabled.
class SelectBtn : public ButtonAction {
public:
    IGameEntityBehaviour* entity = nullptr;

private:
    void OnClick() override;
};

// Base of those that also work on an object of the map, which has no button and gets the tap itself.
class TapAction : public ButtonAction, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override;
};

class CommunityBtn : public TapAction {
    void OnClick() override;
};

class EditorBtn : public TapAction {
    void OnClick() override;
};

// Plays or reloads the level by way of the ads manager, which may show an advertisement first.
class BtnShowAd : public ButtonAction {
public:
    enum class NextPanel { GAME, RELOAD };

    explicit BtnShowAd(NextPanel next = NextPanel::GAME) : nextPanel(next) {}

    NextPanel nextPanel;

private:
    void OnClick() override;
};

}  // namespace Corvane
