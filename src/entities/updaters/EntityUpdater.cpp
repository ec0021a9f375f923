/*
 * Runs the per-frame update of placed entities by choosing an updater from the base kind. Weather
 * takes a separate path: a weather message reaches all placed entities, and a placement message
 * brings a new one up to date. Both paths cast without a check, so they rely on the record's kind
 * matching the behaviour's class.
 */
#include "entities/updaters/EntityUpdater.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "level/WeatherManager.h"
#include "messages/ModuleRefs.h"

namespace Corvane::Managers {

// The modules are held by reference and must outlive this object.
EntityUpdater::EntityUpdater(ModuleRefs& modRefs) : modules(modRefs) {
    Messenger::AddListener(this, &EntityUpdater::UpdateWeather);
    Messenger::AddListener(this, &EntityUpdater::PlacedEntity);
}

void EntityUpdater::Update() {
    entities = modules.entities->Placed();
    for (IGameEntityBehaviour* entity : entities) UpdateEntity(*entity);
}

// A record's base kind settles the class of its behaviour, and is cheaper to ask in every frame than a checked cast.
void EntityUpdater::UpdateEntity(IGameEntityBehaviour& entity) {
    // The role is stripped first, so that the interconnector reaches its own case whether it is
    // producing or consuming just now.
    switch (EntityTypeHelper::WithoutRole(entity.Data().BaseType())) {
    case EntityType::PRODUCER: return ProducerUpdater::Update(static_cast<IProducer&>(entity));
    case EntityType::CONSUMER: return ConsumerUpdater::Update(static_cast<IConsumer&>(entity));
    // Towers go through the member instance, because it remembers the last trip for all of them;
    // the other updaters are called statically.
    case EntityType::CABLE: return cables.Update(static_cast<CableBehaviour&>(entity));
    case EntityType::SWEDEN: return SwedenUpdater::Update(static_cast<SwedenBehaviour&>(entity));
    default: return;
    }
}

void EntityUpdater::Notify(IGameEntityBehaviour& entity, bool show, EntityNotificationType type) {
    Messenger::Dispatch(NEntityNotification{.type = type, .entity = &entity, .show = show});
}

bool EntityUpdater::IsUnderConstruction(const IGameEntityBehaviour& entity) {
    return entity.Data().HasTag(EntityTags::UNDER_CONSTRUCTION);
}

bool EntityUpdater::IsBroken(const IGameEntityBehaviour& entity) {
    return entity.Data().HasTag(EntityTags::BROKEN);
}

void EntityUpdater::UpdateWeather(const NWeatherUpdated&) {
    for (IGameEntityBehaviour* entity : modules.entities->Placed()) ApplyWeather(*entity);
}

// Without this, a new plant or house would go without the current weather until the next weather
// message.
void EntityUpdater::PlacedEntity(const NPlacedEntity& msg) {
    ApplyWeather(*msg.entity);
}

void EntityUpdater::ApplyWeather(IGameEntityBehaviour& entity) const {
    // Only an exact match with PRODUCER or CONSUMER counts; other kinds pass through untouched.
    const EntityType kind = entity.Data().BaseType();
    if (kind == EntityType::PRODUCER) modules.weather->UpdateProducer(static_cast<IProducer&>(entity));
    if (kind == EntityType::CONSUMER) modules.weather->UpdateConsumer(static_cast<IConsumer&>(entity));
}

}  // namespace Corvane::Managers
