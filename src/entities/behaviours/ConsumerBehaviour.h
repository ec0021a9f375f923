#pragma once

#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/WindowLights.h"

namespace Corvane::Behaviours::Entities {

// A house. It announces every change of its demand and shows its supply by lighting its windows one by one.
class ConsumerBehaviour final : public IConsumer {
public:
    void SetData(std::shared_ptr<ConsumerDefinition> data);
    void NotifyConsumptionChanged();

    const WindowLights& Windows() const { return _windows; }

    void Placed() override;
    void Lifted() override { _hasWindows = false; }
    void OnUpdate() override;

private:
    float SupplyRatio() const;

    WindowLights _windows;
    bool _hasWindows = false;
};

}  // namespace Corvane::Behaviours::Entities
