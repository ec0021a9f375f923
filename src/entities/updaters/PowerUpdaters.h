#pragma once

#include "framework/Messenger.h"
#include "messages/EntityMessages.h"

namespace Corvane::Managers {

// Feeds a plant's share of the demand into its current source.
struct ProducerUpdater {
    static void Update(IProducer& plant);
};

// Feeds a house's demand into its load and measures how well it is supplied.
struct ConsumerUpdater {
    static void Update(IConsumer& house);
};

// Does the same for the interconnector in whichever role it has, and gives it a role while it is in play.
class SwedenUpdater : public Listener {
public:
    SwedenUpdater();

    static void Update(SwedenBehaviour& link);

private:
    void OnSpawnedEntity(const NSpawnedEntity& msg);
    void OnRemovedEntity(const NRemovedEntity& msg);
};

}  // namespace Corvane::Managers
