#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/Event.h"

namespace Engine {

// Raises `onClick` when a finger goes down and up on a graphic on or under its object.
class Button : public Control, public PointerClickHandler, public SubmitHandler {
public:
    void OnPointerClick(PointerEventData& data) override {
        if (data.IsPrimary()) Click();
    }
    void OnSubmit(EventData& /*data*/) override {
        if (IsInReach()) Click();
    }

    Event<> onClick;

private:
    void Click() {
        if (IsUsable()) onClick();
    }
};

}  // namespace Engine
