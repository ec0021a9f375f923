/*
 * Turns circuit frequencies into arrow positions and bubble sizes. Each circuit update runs
 * UpdateMeter, which places or moves the arrows and sets _hzUpdated when something visible
 * changes; OnUpdate then resizes the bubbles once a frame, however many arrows have moved. Placing
 * arrows needs both inLevel and modules, which can arrive in either order, so both handlers try to
 * draw. Clear gives the arrows back to the pool and forgets the selection between levels.
 */
#include "ui/hud/HzMeter.h"

#include "engine/canvas/RectTransform.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "messages/EntityMessages.h"
#include "messages/ModuleRefs.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/Simulator.h"

namespace Corvane {
namespace {

constexpr int expectedArrows = 20;
constexpr float middle = 0.5f;
constexpr float bellSharpness = 20;
constexpr float swellSeconds = 0.5f;

bool HasArrow(const IGameEntityBehaviour& entity) {
    return entity.Data().HasType(EntityType::PRODUCER) || entity.Data().HasType(EntityType::CONSUMER);
}

}  // namespace

void HzMeter::OnStart() {
    // The pool and the swells must exist before the listeners are added, because the handlers use
    // them unchecked.
    arrowPool.emplace(arrowContainer, arrowTemplate, expectedArrows, true).Fill();
    arrows.reserve(expectedArrows);
    swells.resize(spheres.size());

    Messenger::AddListener<NCircuitsUpdated>(this, [this](const auto&) { UpdateMeter(); });
    Messenger::AddListener(this, &HzMeter::OnSetupComplete);
    Messenger::AddListener<NLevelLoading>(this, [this](const auto&) { Clear(); });
    Messenger::AddListener<NLevelUnloading>(this, [this](const auto&) { Clear(); });
    Messenger::AddListener<NLevelLoaded>(this, [this](const auto&) { OnLevelLoaded(); });
    // Falls before the unloading itself, so that a circuit update during it places no arrows for
    // entities that are about to go.
    Messenger::AddListener<NLevelBeforeUnloading>(this, [this](const auto&) { inLevel = false; });
    Messenger::AddListener<NSelectedEntity>(this, [this](const auto& msg) { Select(msg.entity); });
    Messenger::AddListener<NDeselectedEntity>(this, [this](const auto&) { Select(nullptr); });
}

void HzMeter::OnUpdate() {
    if (std::exchange(_hzUpdated, false)) UpdateBubbles();
}

// The demo loads its level while the set-up is being announced, so the meter may hear of the level first. It shows the
// level once it has the registry.
void HzMeter::OnSetupComplete(const NSetupComplete& msg) {
    modules = msg.modules;
    UpdateMeter();
    UpdateBubbles();
}

void HzMeter::OnLevelLoaded() {
    inLevel = true;
    UpdateMeter();
    UpdateBubbles();
}

void HzMeter::Clear() {
    // Each move holds its arrow's rect, so it must stop before the pool takes that rect back and
    // can hand it to another entity.
    for (Arrow& arrow : arrows) arrow.move.Kill();
    arrows.clear();
    arrowPool->Reset();
    selectedBehaviour = nullptr;
}

void HzMeter::UpdateMeter() {
    if (!inLevel || !modules) return;
    for (IGameEntityBehaviour* entity : modules->entities->Placed()) {
        // The cast is unchecked, so every entity that passes HasArrow must be an
        // ICircuitEntityBehaviour.
        if (HasArrow(*entity)) PlaceArrow(static_cast<const ICircuitEntityBehaviour&>(*entity));
    }
}

void HzMeter::PlaceArrow(const ICircuitEntityBehaviour& entity) {
    const auto circuit = modules->simulator->GetCircuitMonitor().GetCircuit(&entity);
    const bool hasHz = circuit && !std::isnan(circuit->Hz);
    // With a normal value of 50 and a deviation of 1 the scale runs from 49 to 51, so 50.5 Hz
    // lands at (50.5 - 49) / 2 = 0.75. Values beyond the ends are clamped, and an entity without a
    // frequency goes to the middle.
    const float place = hasHz ? Clamp01((circuit->Hz - (normalValue - maxDeviation)) / (2 * maxDeviation)) : middle;
    // A consumer's arrow always shows. A producer's shows only while it is on and its circuit
    // produces or consumes something.
    const bool visible = !entity.Data().HasType(EntityType::PRODUCER) ||
                         (circuit && entity.Data().On() && (circuit->consumption != 0 || circuit->production != 0));

    const auto known = std::ranges::find(arrows, &entity, &Arrow::entity);
    const bool isNew = known == arrows.end();
    Arrow& arrow = isNew ? arrows.emplace_back(Arrow{&entity, &RectTransform::Of(*arrowPool->Spawn()), place}) : *known;
    SceneObject& object = arrow.rect->Object();
    // An arrow that is new or coming back is put straight at its place; sliding there from an old
    // position would show a change that never happened. Setting the goal here also keeps the Move
    // below from starting.
    if (isNew || (visible && !object.ActiveSelf())) {
        arrow.move.Kill();
        arrow.goal = place;
        arrow.rect->SetAnchors({place, 0});
        arrow.rect->SetAnchoredPosition({});
        object.SetLocalScale({1, -1, 1});
    }
    // Must come before SetActive, after which the old and new visibility could no longer differ.
    _hzUpdated |= isNew || visible != object.ActiveSelf();
    object.SetActive(visible);
    if (arrow.goal != place) Move(arrow, place);
}

void HzMeter::Move(Arrow& arrow, float goal) {
    // Turning the wheel gives a new goal in every frame, and only the newest counts.
    arrow.move.Kill();
    arrow.goal = goal;
    // The tween captures the rect and not the Arrow, because the vector may relocate its elements
    // when another arrow is added.
    RectTransform* rect = arrow.rect;
    const auto step = [this, rect](float place) {
        rect->SetAnchors({place, 0});
        _hzUpdated = true;
    };
    // The start is read from the rect's present anchor, so a move that replaces an unfinished one
    // carries on from where the arrow stands.
    arrow.move = TweenValue(
        this, [rect] { return rect->AnchorMin().x; }, step, goal, animationSpeed);
}

void HzMeter::UpdateBubbles() {
    if (!inLevel) return;
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        // Spheres are spread from 0 to 1: of eleven, the one with index 3 stands at 3 / 10 = 0.3.
        const float size = BubbleSize(float(i) / float(spheres.size() - 1));
        // A goal starts at -1, which no size can equal, so the first pass always animates. Later
        // an unchanged size leaves its running tween alone.
        if (std::exchange(swells[i].goal, size) == size) continue;
        swells[i].tween.Kill();
        swells[i].tween = TweenScale(*spheres[i], Vec3{size}, swellSeconds);
    }
}

float HzMeter::BubbleSize(float place) const {
    float nearest = infinity;
    for (const Arrow& arrow : arrows) {
        const bool counts =
            arrow.rect->Object().ActiveSelf() && (!selectedBehaviour || arrow.entity == selectedBehaviour);
        if (counts) nearest = std::min(nearest, std::abs(place - arrow.rect->AnchorMin().x));
    }
    // An arrow 0.1 away gives exp(-0.2), about 0.82. At 0.25 the curve is down to about 0.29, and
    // restingBubble takes over with 0.3. If no arrow counts, nearest stays infinite, the curve
    // gives 0 and the bubble rests.
    return std::max(restingBubble, std::exp(-bellSharpness * nearest * nearest));
}

void HzMeter::Select(IGameEntityBehaviour* entity) {
    selectedBehaviour = ArrowOwnerFor(entity);
    UpdateBubbles();
}

// The first plant or house of the entity's circuit that is on, else the last one.
const ICircuitEntityBehaviour* HzMeter::ArrowOwnerFor(IGameEntityBehaviour* entity) const {
    const auto* owner = entity ? entity->As<ICircuitEntityBehaviour>() : nullptr;
    const auto circuit = owner ? modules->simulator->GetCircuitMonitor().GetCircuit(owner) : nullptr;
    if (!circuit) return nullptr;
    // The entity is returned rather than null because null means no selection, and then every
    // visible arrow would count. An owner that has no arrow lets all the bubbles rest.
    if (circuit->producers == 0 && circuit->consumers == 0) return owner;

    for (const ICircuitEntityBehaviour* member : circuit->entities) {
        if (!HasArrow(*member)) continue;
        owner = member;
        if (member->Data().On()) break;
    }
    return owner;
}

}  // namespace Corvane
