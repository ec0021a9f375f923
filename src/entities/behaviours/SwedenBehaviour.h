#pragma once

#include "entities/ValueTension.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "entities/definitions/SwedenDefinition.h"

namespace Corvane::Behaviours::Entities {

// The interconnector to the neighbouring country's grid. It either feeds the board or draws from it.
class SwedenBehaviour final : public ICircuitEntityBehaviour {
public:
    SwedenDefinition& Data() const { return static_cast<SwedenDefinition&>(IGameEntityBehaviour::Data()); }
    void SetData(std::shared_ptr<SwedenDefinition> data);
    void NotifyConsumptionChanged();

    // From -1, drawing all it can, to 1, feeding all it can. At 0 it keeps the role it had.
    float ProdConsValue() const;
    void SetProdConsValue(float value);

    // It has an element for each role, and at most one of them at a time.
    CircuitElement* GetCircuitElement() const override { return nullptr; }
    Current* CircuitElmProd() const { return _source.get(); }
    void SetCircuitElmProd(std::shared_ptr<Current> source) { _source = std::move(source); }
    ResistorPower* CircuitElmCons() const { return _load.get(); }
    void SetCircuitElmCons(std::shared_ptr<ResistorPower> load) { _load = std::move(load); }

    const std::shared_ptr<ValueTension>& ConsumptionTension() const { return _consumptionTension; }
    float ActualConsumption() const;
    float Power() const;
    float Hz() const { return HzAtSetting(Data().ProductionPercentage()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Current> _source;
    std::shared_ptr<ResistorPower> _load;
    std::shared_ptr<ValueTension> _consumptionTension;
};

}  // namespace Corvane::Behaviours::Entities
