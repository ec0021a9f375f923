#pragma once

#include "engine/canvas/EventHandlers.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"

namespace Corvane::Helpers {

// Sits on an edit button and turns a tap on it into CConnectCable.
class CableConnector : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;

    GenericStatus mode{};
    Point coord;
    Ref<ICircuitEntityBehaviour> entity;  // The selected entity, whose button this is.
};

}  // namespace Corvane::Helpers
