#pragma once

#include "messages/CircuitMessages.h"
#include "ui/info/InfoPanel.h"

namespace Corvane {

class PowerAdjuster;

// For power plants. It carries the wheel and keeps its figure and lamp up to date.
class PowerPlantInfoPanel : public InfoPanel {
public:
    void Show() override;
    void Hide() override;

    Ref<PowerAdjuster> adjuster;

private:
    void OnStart() override;
    bool IsFor(EntityType baseType) const override { return baseType == EntityType::PRODUCER; }
    void Present(IGameEntityBehaviour& selected) override;

    void OnProductionChanged(const NProductionChanged& msg);

    Ref<IProducer> powerPlant;
};

}  // namespace Corvane
