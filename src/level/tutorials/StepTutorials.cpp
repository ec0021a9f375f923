/*
 * Drives two lessons as chains of step methods, each of which shows its hint and subscribes to the
 * messages that lead onward. Tutorial01 moves back and forth between two steps as the plant is
 * selected and deselected. Tutorial05 runs from an overload through the trip to the replacement of
 * the tower, and skips ahead when the player has already done part of the work. Both depend on
 * fixed cells, which Begin checks before starting.
 */
#include "level/tutorials/StepTutorials.h"

#include "entities/EntityManager.h"
#include "entities/EntitySelector.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/construction/EntityConstruction.h"
#include "level/Currency.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/GuidanceMessages.h"

namespace Corvane {

namespace {

constexpr Point plantCoord{20, 17};
constexpr float minProd = 36;
constexpr float maxProd = 44;
constexpr std::string_view wheel = "UI/ScreenSpace/PowerPlantInfoPanel/Adjuster/Scroll View/Viewport";
constexpr Vec2 swipeStart{0, -100};

constexpr Point cableCoord{17, 19};
constexpr Point consumerCoord{18, 19};
constexpr std::string_view mediumButton = "UI/ScreenSpace/DefaultPanel/CableSize/LayoutElement/BtnMedium";
constexpr int overloadingText = 3000;
constexpr int trippedText = 3002;
constexpr int mediumTowerText = 3003;
// Time to see the tower turn red before it is explained.
constexpr float lookSeconds = 1;

bool IsSelected(Point cell) {
    const IGameEntityBehaviour* selected = EntitySelector::CurrentlySelected();
    return selected && selected->Data().Coord() == cell;
}

}  // namespace

bool Tutorial01::Begin() {
    if (!modules->entities->GetEntityAt<IProducer>(plantCoord)) return false;
    Step1();
    return true;
}

void Tutorial01::Step1() {
    BeginStep();
    HideSwipe();
    const IProducer* plant = modules->entities->GetEntityAt<IProducer>(plantCoord);
    // Both limits count as right: 36 and 44 show no tap, 45 does. The plant is looked up anew and
    // may be gone by now.
    if (plant && (plant->Data().Production() < minProd || plant->Data().Production() > maxProd)) ShowTap(plantCoord);
    On<NSelectedEntity>([this](const NSelectedEntity& msg) {
        if (msg.entity->Data().Coord() == plantCoord) Step2();
    });
}

void Tutorial01::Step2() {
    BeginStep();
    HideTap();
    // didSwipe outlives the step, so after the first change of production the swipe hint does not
    // return on a later selection.
    if (!didSwipe) ShowSwipeUp(wheel, swipeStart);
    On<NDeselectedEntity>([this] { Step1(); });
    On<NProductionChanged>([this] {
        didSwipe = true;
        HideSwipe();
    });
}

ICircuitEntityBehaviour* Tutorial05::Cable() const {
    return modules->entities->GetEntityAt<CableBehaviour>(cableCoord);
}

bool Tutorial05::Begin() {
    if (!Cable() || !modules->entities->GetEntityAt<IConsumer>(consumerCoord)) return false;
    // Keeps the tower locked until Step3, because the steps before it are about this very tower.
    Cable()->Data().SetLocked(true);
    On<NTensionUpdated>([this] { StartRoutine(Step0()); });
    return true;
}

// A routine, so that the wait can pass before Step1 shows the text and pauses the game.
Routine Tutorial05::Step0() {
    BeginStep();
    co_await Seconds(lookSeconds);
    Step1();
}

void Tutorial05::Step1() {
    ShowText(overloadingText, cableCoord);
    SetPaused(true);
    On<CAdvanceTutorial>([this] { Step2(); });
}

void Tutorial05::Step2() {
    BeginStep();
    SetPaused(false);
    // A player who goes on playing behind the text starts the clock, so the tower may have tripped already.
    if (Cable() && !Cable()->Data().On()) return Step3();
    On<NOverloadedEntity>([this] { Step3(); });
}

void Tutorial05::Step3() {
    BeginStep();
    ShowText(trippedText, cableCoord);
    // From here on the player is asked to delete the tower, so the lock has to go.
    if (Cable()) Cable()->Data().SetLocked(false);
    On<CAdvanceTutorial>([this] { Step4(); });
}

void Tutorial05::Step4() {
    BeginStep();
    Give(CurrencyType::TRANSMISSION_TOWER_MEDIUM);
    ShowText(mediumTowerText, mediumButton);
    // The player may be ahead of the lesson by now.
    On<CAdvanceTutorial>([this] {
        // Enters the chain where the board stands: a missing tower needs only building, a medium
        // one ends the lesson, and a small one must still be selected or, if it is selected
        // already, deleted.
        if (!Cable()) return Step8();
        if (CurrencyTypeExtensions::IsMedium(Cable()->Data().Type())) return Step9();
        IsSelected(cableCoord) ? Step6() : Step5();
    });
}

void Tutorial05::Step5() {
    BeginStep();
    ShowTap(cableCoord);
    On<NSelectedEntity>([this](const NSelectedEntity& msg) {
        if (msg.entity->Data().Coord() == cableCoord) Step6();
    });
    // A tower is deselected just before it is deleted, so this is the step in which it goes.
    On<NRemovedEntity>([this] { Step8(); });
}

void Tutorial05::Step6() {
    BeginStep();
    ShowTap(deleteButton);
    // Deselecting without deleting goes back to Step5, which asks for the selection again.
    On<NDeselectedEntity>([this] { Step5(); });
    On<NRemovedEntity>([this] { Step8(); });
}

void Tutorial05::Step8() {
    BeginStep();
    OnAnyOf<CSetEntityBuildSize, NSelectedEntity, NDeselectedEntity>([this] { LoopCheck(); });
    On<NPlacedEntity>([this] { Step9(); });
    // Run once directly, since the size or the house may already be chosen and no message would
    // then follow.
    LoopCheck();
}

// Points at the first thing still lacking: the medium size, then the selected house, then the cell
// to build on. Undoing a choice brings its hint back.
void Tutorial05::LoopCheck() {
    if (EntityConstruction::EntitySize() != EntityType::MEDIUM) return ShowTap(mediumButton);
    ShowTap(IsSelected(consumerCoord) ? cableCoord : consumerCoord);
}

void Tutorial05::Step9() {
    BeginStep();
    HideTap();
}

}  // namespace Corvane
