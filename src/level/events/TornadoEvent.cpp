/*
 * Moves a tornado from one cell to another and breaks what it passes. Init works out the step and
 * the pace, Activate creates the object and joins the event manager's ticks, and Update moves it
 * and breaks one cell at each interval. After the last cell BlowOut lets the dust settle, and
 * StopTornado then undoes what Activate set up. A restart and the unloading of the level end in
 * StopTornado too.
 */
#include "level/events/TornadoEvent.h"

#include "engine/render/ParticleSystem.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/D.h"
#include "framework/ResourceManager.h"
#include "framework/json/Json.h"
#include "level/LevelManager.h"
#include "level/events/EventManager.h"
#include "messages/ModuleRefs.h"
#include "simulation/Grid.h"

namespace Assets::Scripts::EventSystem::Events {

namespace {

// Time for the last dust to settle.
constexpr float blowOutSeconds = 4;

int StepTowards(int from, int to) {
    return (to > from) - (to < from);
}

float CellsBetween(Point a, Point b) {
    // The difference is taken in double, where two distant int coordinates cannot overflow.
    return static_cast<float>(std::abs(static_cast<double>(b.x) - a.x) + std::abs(static_cast<double>(b.y) - a.y));
}

}  // namespace

void TornadoEvent::Init(ModuleRefs& registry, const std::shared_ptr<TimeLineEntry>& entry) {
    EventBase::Init(registry, entry);
    if (!IsInLine()) return D::Err("tornado tiles not in line");
    step = {StepTowards(fromTile.x, toTile.x), StepTowards(fromTile.y, toTile.y)};
    // From (2, 3) to (6, 3) in 5 seconds, step is (1, 0) and interval is 5 / 4 = 1.25. A single
    // cell has no distance to divide by.
    interval = fromTile == toTile ? infinity : tornadoDuration / CellsBetween(fromTile, toTile);
}

void TornadoEvent::Activate() {
    const auto recipe = ResourceManager::LoadTemplate("Tornado");
    // Tiles out of line got no step or interval in Init, so they must not start a tornado.
    if (!IsInLine() || !recipe) return;
    StopTornado();
    tornado = SceneObject::Instantiate(recipe);
    Messenger::AddListener(this, &TornadoEvent::OnLevelUnloading);

    const Grid& grid = *modules->level->GetGrid();
    const Vec3 start = grid.ConvertRealCoordToWorldSpace(fromTile) + axisUp * tornado->Position().y;
    tornado->SetPosition(start);
    tornado->SetActive(true);
    deltaPosition =
        tornadoDuration > 0 ? (grid.ConvertRealCoordToWorldSpace(toTile) - start) / tornadoDuration : Vec3{};
    currentTile = fromTile;
    // With nothing left to wait for, the first cell breaks on the first tick.
    timer = 0;
    tornadoDone = false;
    modules->eventManager->AddToUpdate(*this);
}

void TornadoEvent::Update(float deltaTime) {
    if (!tornado) return;
    // The movement comes before the check for tornadoDone, so the funnel drifts on while it blows
    // out.
    tornado->SetPosition(tornado->Position() + deltaPosition * deltaTime);
    if (tornadoDone) return;
    timer -= deltaTime;
    if (timer > 0) return;

    // Adding the interval, not resetting to it, carries any overshoot into the next wait and keeps
    // the pace even.
    timer += interval;
    BreakEntity(modules->entities->GetEntityAt<ICircuitEntityBehaviour>(currentTile), BreakdownDuration);
    if (currentTile != toTile) {
        currentTile = currentTile + step;
    } else {
        tornadoDone = true;
        blowingOut = StartRoutine(this, BlowOut());
    }
}

Routine TornadoEvent::BlowOut() {
    for (ParticleSystem* dust : tornado->GetComponentsInChildren<ParticleSystem>()) dust->Stop();
    co_await Seconds(blowOutSeconds);
    StopTornado();
}

void TornadoEvent::StopTornado() {
    // Emptying the reference first makes a repeated call return at once, and makes Update do
    // nothing if it is still ticked before the removal takes effect.
    SceneObject* old = std::exchange(tornado, nullptr);
    if (!old) return;
    old->Destroy();
    blowingOut.Stop();
    modules->eventManager->RemoveFromUpdate(*this);
    Messenger::RemoveListener(this, &TornadoEvent::OnLevelUnloading);
}

void TornadoEvent::Describe(JsonFields& fields) {
    fields("fromTile", fromTile);
    fields("toTile", toTile);
    fields("tornadoDuration", tornadoDuration);
    fields("BreakdownDuration", BreakdownDuration);
}

}  // namespace Assets::Scripts::EventSystem::Events
