#pragma once

#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/WindowLights.h"

namespace Corvane::Behaviours::Entities {

// A power plant. It announces every change of its settings and lights its windows while it produces.
class ProducerBehaviour final : public IProducer {
public:
    void SetData(std::shared_ptr<ProducerDefinition> data);
    void NotifyProductionChanged();

    void Placed() override;
    void Lifted() override { _hasWindows = false; }
    void OnUpdate() override;

private:
    WindowLights _windows;
    bool _hasWindows = false;
    float _paintedProduction = 0;
};

}  // namespace Corvane::Behaviours::Entities
