#include "level/tutorials/TextTutorials.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "framework/PlexaTime.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/GuidanceMessages.h"

namespace Corvane {

namespace {

constexpr std::string_view transformerButton = "UI/ScreenSpace/DefaultPanel/CableSize/LayoutElement/BtnTransformer";
constexpr Vec2 transformerTextOffset{0, 0.05f};
constexpr int linesBeforeText = 2;

constexpr Point swedenCoord{15, 5};
constexpr int firstSwedenText = 3008;
// Seconds of play from the first text to each.
constexpr std::array swedenTextTimes{0.0f, 3.0f, 5.0f};
constexpr float firstImport = 0.2f;

}  // namespace

bool TransformerTutorial::Begin() {
    On<NPlacedEntity>([this] { ++linesBuilt; });
    On<NRemovedEntity>([this] { --linesBuilt; });
    OnAnyOf<NPlacedEntity, NRemovedEntity, NDeselectedEntity, NSelectedEntity, NHzUpdated, NCircuitChanged>(
        [this] { BehaviourTree(); });
    return true;
}

void TransformerTutorial::BehaviourTree() {
    if (PlexaTime::paused() || linesBuilt < linesBeforeText) return;
    End();
    if (givesTransformer) Give(CurrencyType::TRANSFORMER);
    ShowText(textId, transformerButton, transformerTextOffset);
}

bool Tutorial36::Begin() {
    if (!modules->entities->GetEntityAt<SwedenBehaviour>(swedenCoord)) return false;
    // Not evaluated at once: the intro card comes up after the load, and the first text would lie behind it.
    On<NTimeUpdate>([this] { BehaviourTree(); });
    // The texts follow the presses: one that answers some other box moves the lesson on all the same.
    On<CAdvanceTutorial>([this] {
        SetPaused(false);
        ++tutorialSteps;
    });
    return true;
}

void Tutorial36::BehaviourTree() {
    if (!shown[0]) {
        startTime = PlexaTime::time();
        return Show(0);
    }
    const auto next = static_cast<std::size_t>(tutorialSteps);
    if (next < shown.size() && !shown[next] && PlexaTime::time() > startTime + swedenTextTimes[next]) Show(next);
}

void Tutorial36::Show(std::size_t text) {
    shown[text] = true;
    ShowText(firstSwedenText + static_cast<int>(text), swedenCoord);
    SetPaused(true);
    auto* sweden = modules->entities->GetEntityAt<SwedenBehaviour>(swedenCoord);
    if (text == 1 && sweden) sweden->SetProdConsValue(firstImport);
}

}  // namespace Corvane
