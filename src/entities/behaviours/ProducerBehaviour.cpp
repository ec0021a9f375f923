/*
 * Forwards a plant's production changes as messages and repaints its windows when the output
 * differs from the one last recorded.
 */
#include "entities/behaviours/ProducerBehaviour.h"

#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"

namespace Corvane::Behaviours::Entities {

void ProducerBehaviour::SetData(std::shared_ptr<ProducerDefinition> data) {
    // Data() still means the old record here; after Adopt its subscription could no longer be
    // reached this way.
    if (SharedData()) Data().OnProductionChanged.Remove(this);
    Adopt(std::move(data));
    Data().OnProductionChanged.Add(this, [this] { NotifyProductionChanged(); });
}

void ProducerBehaviour::NotifyProductionChanged() {
    Messenger::Dispatch(NProductionChanged{
        .entity = this, .production = Data().Production(), .percentage = Data().ProductionPercentage()});
}

void ProducerBehaviour::Placed() {
    _paintedProduction = Data().Production();
    _hasWindows = _windows.Gather(Object());
}

void ProducerBehaviour::OnUpdate() {
    // Comparing with the recorded output keeps SetAll from running on every update.
    if (!_hasWindows || Data().Production() == _paintedProduction) return;
    _paintedProduction = Data().Production();
    _windows.SetAll(_paintedProduction > 0);
}

}  // namespace Corvane::Behaviours::Entities
