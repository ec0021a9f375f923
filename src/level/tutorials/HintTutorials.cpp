/*
 * Runs three lessons that react to messages by deciding again which hint fits the board. Begin
 * gathers the entities a lesson needs, returns false if they are absent, and subscribes
 * BehaviourTree or handlers that lead to it. Tutorial02 and Tutorial03 work from the current
 * selection and circuits alone, while Tutorial07 also carries flags from one message to the next.
 * The entity pointers are gathered once and kept for the lesson.
 */
#include "level/tutorials/HintTutorials.h"

#include "entities/EntityManager.h"
#include "entities/EntitySelector.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/construction/EntityConstruction.h"
#include "framework/PlexaTime.h"
#include "messages/EntityMessages.h"
#include "messages/GuidanceMessages.h"
#include "simulation/CircuitData.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/HzMonitor.h"
#include "simulation/Simulator.h"

namespace Corvane {

namespace {

constexpr int cutOffText = 3004;
constexpr int overloadingText = 3005;

bool IsSelected(EntityType baseType) {
    const IGameEntityBehaviour* selected = EntitySelector::CurrentlySelected();
    return selected && selected->Data().BaseType() == baseType;
}

template <class T> std::vector<T*> OnBoard(const ModuleRefs& modules) {
    std::vector<T*> entities;
    modules.entities->GetEntitiesOnBoard(entities);
    return entities;
}

// An entity that is neither linked nor switched on has no circuit, and so nothing in it.
int CountInCircuit(const ModuleRefs& modules, const ICircuitEntityBehaviour* entity, int CircuitData::*count) {
    const auto circuit = modules.simulator->GetCircuitMonitor().GetCircuit(entity);
    return circuit ? (*circuit).*count : 0;
}

}  // namespace

bool Tutorial02::Begin() {
    producers = OnBoard<IProducer>(*modules);
    if (producers.empty()) return false;
    OnAnyOf<NSelectedEntity, NDeselectedEntity, NHzUpdated>([this] { BehaviourTree(); });
    BehaviourTree();
    return true;
}

void Tutorial02::BehaviourTree() {
    // The old hint goes first, so that a selected plant or a balanced board leaves none behind.
    HideTap();
    if (IsSelected(EntityType::PRODUCER)) return;
    const auto unbalanced = std::ranges::find_if(producers, [](const IProducer* plant) {
        return HzMonitor::GetStatus(plant->Hz()) != HzBalanceStatus::Balanced;
    });
    if (unbalanced != producers.end()) ShowTap((*unbalanced)->Data().Coord());
}

bool Tutorial03::Begin() {
    const auto plants = OnBoard<IProducer>(*modules);
    const auto houses = OnBoard<IConsumer>(*modules);
    if (plants.empty() || houses.empty()) return false;
    producer = plants.front();
    consumer = houses.front();
    OnAnyOf<NSelectedEntity, NDeselectedEntity, NCircuitChanged>([this] { BehaviourTree(); });
    BehaviourTree();
    return true;
}

void Tutorial03::BehaviourTree() {
    HideTap();
    // The lesson rests once the plant's circuit holds a consumer, and resumes if that link is
    // lost.
    if (CountInCircuit(*modules, producer, &CircuitData::consumers) == 0) ShowTap(NextTap());
}

Tutorial03::Target Tutorial03::NextTap() const {
    if (IsSelected(EntityType::CABLE)) {
        // A tower that reaches neither of the two is in the wrong place.
        const auto& offered = EntityConstruction::HasConnectedIcon();
        const bool reaches = !offered.empty() && (offered.front() == producer || offered.front() == consumer);
        return reaches ? Target(offered.front()->Data().Coord()) : deleteButton;
    }
    const auto towers = OnBoard<CableBehaviour>(*modules);
    // Searches from the back, so among several towers with fewer than two connections the last in
    // the list is pointed at.
    const auto orphan = std::find_if(towers.rbegin(), towers.rend(),
                                     [](const CableBehaviour* tower) { return tower->Data().ConnectionCount() < 2; });
    if (orphan != towers.rend()) return (*orphan)->Data().Coord();
    // Two taps in one line: first the house itself, then, once it is selected, the cell above it
    // where the tower goes.
    return consumer->Data().Coord() + (EntitySelector::CurrentlySelected() == consumer ? Point::up : Point::zero);
}

// Does not run BehaviourTree at once, unlike the other two lessons: both redundancy flags are
// still false, so there is nothing to explain before an event card closes.
bool Tutorial07::Begin() {
    consumers = OnBoard<IConsumer>(*modules);
    if (consumers.empty()) return false;
    OnAnyOf<NSelectedEntity, NDeselectedEntity, NCircuitChanged>([this] { BehaviourTree(); });
    On<NTensionUpdated>([this](const NTensionUpdated& msg) { OnTensionUpdated(msg); });
    On<NBreakDownEntity>([this](const NBreakDownEntity& msg) { lastBroken = msg.entity->Data().Coord(); });
    On<NEventCardClosed>([this] { OnEventCardClose(); });
    On<CAdvanceTutorial>([this] { SetPaused(false); });
    return true;
}

void Tutorial07::OnTensionUpdated(const NTensionUpdated& msg) {
    lastOverloaded = msg.cable->Data().Coord();
    if (isOverloading) return;
    // Stays true once a rise is seen, until a card closes or the overload is explained; a later
    // fall does not clear it.
    isOverloading = msg.newvalue > msg.oldvalue;
    BehaviourTree();
}

void Tutorial07::OnEventCardClose() {
    // Forgets rises from before the card closed, so that the overload explained is a later one.
    isOverloading = false;
    didBuildRedundancy = std::ranges::all_of(
        consumers, [this](const IConsumer* house) { return CountInCircuit(*modules, house, &CircuitData::producers); });
    didNotBuildRedundancy = !didBuildRedundancy;
    BehaviourTree();
}

void Tutorial07::BehaviourTree() {
    // Leaves the hints alone during a pause, such as the one Explain starts; CAdvanceTutorial ends
    // it.
    if (PlexaTime::paused()) return;
    HideTap();
    // The two flags are never both true. If no breakdown has been recorded yet, the first case
    // waits for a later call.
    if (didNotBuildRedundancy && lastBroken) {
        Explain(cutOffText, *lastBroken);
    } else if (didBuildRedundancy && isOverloading) {
        isOverloading = false;
        Explain(overloadingText, lastOverloaded);
    }
}

void Tutorial07::Explain(int textId, Point cell) {
    // Clearing both flags limits the lesson to one explanation per card, since only
    // OnEventCardClose sets them again.
    didBuildRedundancy = didNotBuildRedundancy = false;
    SetPaused(true);
    ShowText(textId, cell);
}

}  // namespace Corvane
