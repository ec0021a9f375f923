#pragma once

#include "entities/ValueTension.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "entities/definitions/ConsumerDefinition.h"
#include "simulation/circuit/Resistor.h"

namespace Corvane::Interfaces {

// A house as the circuit sees it. The interconnector is not one, even while it consumes.
class IConsumer : public ICircuitEntityBehaviour {
public:
    ConsumerDefinition& Data() const { return static_cast<ConsumerDefinition&>(IGameEntityBehaviour::Data()); }

    // The load; none while the house is not switched into the circuit.
    ResistorPower* GetCircuitElement() const final { return _resistor.get(); }
    void SetCircuitElement(std::shared_ptr<ResistorPower> load) { _resistor = std::move(load); }

    // How far the supply falls short of the demand.
    const std::shared_ptr<ValueTension>& ConsumptionTension() const { return _consumptionTension; }
    void SetConsumptionTension(std::shared_ptr<ValueTension> tension) { _consumptionTension = std::move(tension); }

    // What the house really gets, which is never more than it asks for.
    float ActualConsumption() const {
        return Data().On() && _resistor ? std::min(Data().Consumption(), _resistor->CurrentAbs()) : 0;
    }

private:
    std::shared_ptr<ResistorPower> _resistor;
    std::shared_ptr<ValueTension> _consumptionTension = std::make_shared<ValueTension>();
};

}  // namespace Corvane::Interfaces
