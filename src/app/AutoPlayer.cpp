/*
 * Works the game by messages, from routines that wait between their steps. OnSetupComplete must
 * come first, since it stores the registry that the board check and the routines read, and then
 * loads the level. The handlers for a load, a breakdown and the end of a game do nothing on
 * another board. RestartLevel asks for the same level again, and its loading starts Play anew,
 * which closes the circle.
 */
#include "app/AutoPlayer.h"

#include "entities/EntityManager.h"
#include "entities/behaviours/IProducer.h"
#include "framework/Messenger.h"
#include "level/LevelManager.h"
#include "messages/GuidanceMessages.h"
#include "messages/ModuleRefs.h"

namespace Corvane {
namespace {

constexpr float moveSeconds = 1;
constexpr float readingSeconds = 3;

constexpr Point plantCell{17, 19};
constexpr Point townCell{22, 19};
// What the two lines can carry between them.
constexpr float plantSetting = 0.6f;

}  // namespace

// The first line runs from the plant to the town and the second from the town back to the plant by
// other cells, which makes the ring.
const std::array<AutoPlayer::Line, 2> AutoPlayer::lines{{
    {plantCell, {{{18, 19}, {18, 18}, {19, 18}, {19, 19}, {20, 19}, {20, 18}, {21, 18}, {21, 19}}}, {1, 0}},
    {townCell, {{{22, 18}, {22, 17}, {21, 17}, {20, 17}, {19, 17}, {18, 17}, {17, 17}, {17, 18}}}, {0, 1}},
}};

void AutoPlayer::OnCreate() {
    Messenger::AddListener(this, &AutoPlayer::OnSetupComplete);
    Messenger::AddListener(this, &AutoPlayer::OnLevelLoaded);
    Messenger::AddListener(this, &AutoPlayer::OnOverload);
    Messenger::AddListener(this, &AutoPlayer::OnGameOver);
    // What was planned for one board must not be done to the next.
    Messenger::AddListener<NLevelUnloading>(this, [this](const auto&) { StopRoutines(); });
}

void AutoPlayer::OnSetupComplete(const NSetupComplete& msg) {
    mods = msg.modules;
    mods->level->LoadLevelFromName(levelName);
}

void AutoPlayer::OnLevelLoaded(const NLevelLoaded&) {
    if (!IsOnItsBoard()) return;
    Messenger::Dispatch(CToggleCableButton{.type = CurrencyType::TRANSMISSION_TOWER_SMALL, .hide = false});
    StartRoutine(Play());
}

void AutoPlayer::OnOverload(const NBreakDownEntity&) {
    if (IsOnItsBoard()) StartRoutine(CloseEventCard());
}

void AutoPlayer::OnGameOver(const NGameOver&) {
    if (IsOnItsBoard()) StartRoutine(RestartLevel());
}

// An onlooker may leave for the map, and play other levels undisturbed.
bool AutoPlayer::IsOnItsBoard() const {
    return mods->level->CurrentLevelFilePath() == levelName;
}

Routine AutoPlayer::Play() {
    co_await NextFrame();  // By then everybody has heard of the load.
    Messenger::Dispatch(CPlayLevel{});
    // One line is finished before the next begins. With eight towers a line and a second before
    // each, both take about 16 seconds, and the plant is turned up a second later.
    for (const Line& line : lines) co_await BuildLine(line);
    co_await IncreaseProduction();
}

// The line is taken by value, so the routine keeps its own copy across its waits.
Routine AutoPlayer::BuildLine(Line line) {
    // Looks the cell up anew at each use, because what stands there can change during the waits.
    const auto at = [this](Point cell) { return mods->entities->GetEntityAt<ICircuitEntityBehaviour>(cell); };
    Point previous = line.start;
    for (const Point cell : line.line) {
        co_await Seconds(moveSeconds);
        // Has to be asked before the message goes out, or a tower just built there would count as
        // taken.
        const bool taken = at(cell) != nullptr;
        Messenger::Dispatch(CAddEntity{.type = EntityTypes::SmallTower, .coord = cell, .neighbour = at(previous)});
        // Construction builds nothing where an onlooker has built already: the ring goes on through their tower.
        if (taken)
            Messenger::Dispatch(CConnectCable{.coord = cell, .mode = GenericStatus::CONNECT, .entity = at(previous)});
        previous = cell;
    }
    // Joins the last tower to the far end: {21, 19} plus {1, 0} gives the town at {22, 19}, and
    // {17, 18} plus {0, 1} gives the plant at {17, 19}.
    Messenger::Dispatch(
        CConnectCable{.coord = previous + line.end, .mode = GenericStatus::CONNECT, .entity = at(previous)});
}

Routine AutoPlayer::IncreaseProduction() {
    co_await Seconds(moveSeconds);
    // With no producer on the cell by now, the setting is left out.
    if (auto* plant = mods->entities->GetEntityAt<IProducer>(plantCell)) {
        plant->Data().SetProductionPercentage(plantSetting);
    }
}

Routine AutoPlayer::CloseEventCard() {
    co_await Seconds(readingSeconds);
    Messenger::Dispatch(CCloseEventCard{});
}

Routine AutoPlayer::RestartLevel() {
    co_await Seconds(readingSeconds);
    Messenger::Dispatch(CLoadLevel{.levelName = levelName, .type = GenericStatus::CURRENT, .showPauseMenu = false});
}

}  // namespace Corvane
