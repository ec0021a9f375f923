/*
 * Passes each plant's production into the circuit as current and each consumer's demand as nominal
 * load, then turns what the consumer receives into tension, happyness and a shortage notice. The
 * house and the link share one path for consuming, the plant and the link one for producing. The
 * link picks its path from its type, which the spawn and removal listeners set.
 */
#include "entities/updaters/PowerUpdaters.h"

#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "entities/updaters/EntityUpdater.h"

namespace Corvane::Managers {

namespace {

// The shortfall at which a consumer's tension is full.
constexpr float fullShortage = 1;

// The current is written before the test for a broken plant, so only the notification is left out
// then. A null source skips just the current.
template <class Producer> void Produce(Producer& producer, Current* source) {
    if (source) source->SetCurrentValue(producer.Data().ActualProduction());
    // A broken plant shows its repair in place of its output.
    if (producer.Data().HasTag(EntityTags::BROKEN)) return;
    EntityUpdater::Notify(producer, true, EntityNotificationType::PRODUCER);
}

// Has to run before ReportShortage, which reads the tension that is updated here.
template <class Consumer> void Consume(Consumer& consumer, ResistorPower* load) {
    const float demand = consumer.Data().Consumption();
    if (load) load->SetNominalPower(demand);
    consumer.ConsumptionTension()->Difference(consumer.ActualConsumption(), demand, fullShortage);
}

template <class Consumer> void ReportShortage(Consumer& consumer) {
    const INotificationWindow* window = consumer.Notification();
    const bool showsShortage = window && window->notificationType == EntityNotificationType::POWER_SHORTAGE;
    // Full tension alone is not enough: with a demand of 10 and 10 delivered, no shortage is
    // raised even at a tension of 1.
    if (consumer.ConsumptionTension()->Tension() >= 1 && consumer.Data().Consumption() > consumer.ActualConsumption()) {
        if (!showsShortage) EntityUpdater::Notify(consumer, true, EntityNotificationType::POWER_SHORTAGE);
    } else if (!window || showsShortage) {
        // A window of another type stays up, because supply is not what it reports.
        EntityUpdater::HideNotification(consumer);
    }
}

}  // namespace

void ProducerUpdater::Update(IProducer& plant) {
    Produce(plant, plant.GetCircuitElement());
}

void ConsumerUpdater::Update(IConsumer& house) {
    if (!house.Data().On()) return;
    Consume(house, house.GetCircuitElement());
    const float demand = house.Data().Consumption();
    // With a demand of 8 and 6 delivered this is 0.75, and a surplus is capped at 1. No demand
    // gives 0 without dividing by it.
    const float happyness = demand == 0 ? 0 : Clamp01(house.ActualConsumption() / demand);
    Messenger::Dispatch(NConsumerHappynessChanged{.entity = &house, .value = happyness});
    ReportShortage(house);
}

SwedenUpdater::SwedenUpdater() {
    Messenger::AddListener(this, &SwedenUpdater::OnSpawnedEntity);
    Messenger::AddListener(this, &SwedenUpdater::OnRemovedEntity);
}

void SwedenUpdater::Update(SwedenBehaviour& link) {
    if (!link.Data().On()) return;
    if (link.Data().HasType(EntityType::PRODUCER)) Produce(link, link.CircuitElmProd());
    if (link.Data().HasType(EntityType::CONSUMER)) {
        Consume(link, link.CircuitElmCons());
        ReportShortage(link);
    }
}

void SwedenUpdater::OnSpawnedEntity(const NSpawnedEntity& msg) {
    IGameEntityDefinition& record = msg.entity->Data();
    if (record.BaseType() == EntityType::SWEDEN) record.SetType(EntityTypes::SwedenProducing);
}

// Takes back the role given at spawning, so that it does not outlast the entity's time in play.
void SwedenUpdater::OnRemovedEntity(const NRemovedEntity& msg) {
    IGameEntityDefinition& record = msg.entity->Data();
    if (record.HasType(EntityType::SWEDEN)) record.SetType(EntityType::SWEDEN);
}

}  // namespace Corvane::Managers
