#pragma once

#include "entities/ValueTension.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "entities/definitions/ProducerDefinition.h"
#include "simulation/circuit/Current.h"

namespace Corvane::Interfaces {

// A power plant as the circuit sees it. The interconnector is not one, even while it produces.
class IProducer : public ICircuitEntityBehaviour {
public:
    ProducerDefinition& Data() const { return static_cast<ProducerDefinition&>(IGameEntityBehaviour::Data()); }

    // The current source; none while the plant is not switched into the circuit.
    Current* GetCircuitElement() const final { return _currentSource.get(); }
    void SetCircuitElement(std::shared_ptr<Current> source) { _currentSource = std::move(source); }

    const std::shared_ptr<ValueTension>& ProductionTension() const { return _productionTension; }
    void SetProductionTension(std::shared_ptr<ValueTension> tension) { _productionTension = std::move(tension); }

    float Power() const { return _currentSource ? _currentSource->Power() * 100 : 0; }
    // The frequency to show for the plant.
    float Hz() const { return HzAtSetting(Data().ProductionPercentage()); }

private:
    std::shared_ptr<Current> _currentSource;
    std::shared_ptr<ValueTension> _productionTension;
};

}  // namespace Corvane::Interfaces
