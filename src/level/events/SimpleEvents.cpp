/*
 * Implements events that finish their work within Activate and keep no state between calls. Each
 * reads the settings named in its Describe and then sends a message, switches the clock or reaches
 * a manager through modules. Those aimed at a cell or an entity look it up at the moment they
 * fire, so they act on whatever stands there then.
 */
#include "level/events/SimpleEvents.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "framework/D.h"
#include "framework/PlexaTime.h"
#include "framework/json/Json.h"
#include "level/WeatherManager.h"
#include "level/events/EventManager.h"
#include "messages/EntityMessages.h"
#include "messages/GuidanceMessages.h"
#include "messages/ModuleRefs.h"

namespace Assets::Scripts::EventSystem::Events {

void DebugEvent::Activate() {
    D::Log(text);
}

void DebugEvent::Describe(JsonFields& fields) {
    fields("text", text);
}

void SetPausedEvent::Activate() {
    paused ? PlexaTime::Pause() : PlexaTime::Start();
}

void SetPausedEvent::Describe(JsonFields& fields) {
    fields("paused", paused);
}

void ToggleCableButtonEvent::Activate() {
    Messenger::Dispatch(CToggleCableButton{type, hide});
}

void ToggleCableButtonEvent::Describe(JsonFields& fields) {
    fields("type", type);
    fields("hide", hide);
}

void UpdateSwedenValuesEvent::Activate() {
    // The lookup gives null when no interconnector stands on the cell.
    if (auto* link = modules->entities->GetEntityAt<SwedenBehaviour>(coord)) link->SetProdConsValue(value);
}

void UpdateSwedenValuesEvent::Describe(JsonFields& fields) {
    fields("coord", coord);
    fields("value", value);
}

void SetConsumptionEvent::Activate() {
    auto* house = modules->entities->GetEntityAt<IConsumer>(tile);
    if (!house) return;
    // Neither end can pass the other, so whichever way the range moves, one of the two minimums gets through.
    house->Data().SetMinConsumption(minConsumption);
    house->Data().SetMaxConsumption(maxConsumption);
    // Going from 2..4 to 6..8, the old maximum of 4 holds back the first minimum, and this second
    // call brings it to 6. Going from 6..8 to 2..4, the first call already lowers the minimum,
    // which makes room for the maximum to drop to 4.
    house->Data().SetMinConsumption(minConsumption);
}

void SetConsumptionEvent::Describe(JsonFields& fields) {
    fields("tile", tile);
    fields("minConsumption", minConsumption);
    fields("maxConsumption", maxConsumption);
}

void WeatherEvent::Activate() {
    modules->weather->SetWeather(weatherData);
}

void WeatherEvent::Describe(JsonFields& fields) {
    fields("weatherData", weatherData);
}

void NotificationAtEntityEvent::Activate() {
    // Camera() may be null; the helper then measures from the world's origin.
    const GetEntityHelper helper(*modules->entities, modules->eventManager->Camera());
    if (IGameEntityBehaviour* entity = helper.GetEntity(filter, mode)) {
        Messenger::Dispatch(NEntityNotification{EntityNotificationType::HAPPY, entity, true});
    }
}

// At the defaults, mode is CLOSEST_TO_CAMERA and the empty filter tests no part of a type, so any
// entity on the board qualifies.
void NotificationAtEntityEvent::Describe(JsonFields& fields) {
    fields("mode", mode);
    fields("filter", filter);
}

}  // namespace Assets::Scripts::EventSystem::Events
