#include "Allocations.h"
#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "framework/Messenger.h"
#include "messages/InputMessages.h"
#include "messages/LevelMessages.h"
#include "play/script/PlaySession.h"
#include "support/CrowdedBoard.h"
#include "support/LogCapture.h"
#include "ui/notifications/NotificationWindow.h"

namespace Corvane::Testing {
namespace {

bool PlayCrowdedBoard(Play::PlaySession& game, benchmark::State& state) {
    game.Start();
    const TestLevel board = CrowdedBoard(int(state.range()));
    board.level->levelData.perfectProgressTime = 1e6f;
    if (!game.LoadText(board.Text())) return false;
    Messenger::Dispatch(CPlayLevel{});
    game.Wait(6);
    return true;
}

// One whole frame of a running level, everything but drawing. It is to take no longer than TextbookSolve.
void GameFrame(benchmark::State& state) {
    const Support::LogCapture quiet;
    Play::PlaySession game;
    if (!PlayCrowdedBoard(game, state)) return state.SkipWithError("The board was refused");
    Support::RunCountingAllocations(state, [&] { game.Frames(); });
}

// The same with a house selected, its build buttons laid around it, and every house's bubble open: each bubble then
// finds itself a place clear of the HUD and of the buttons in every frame.
void FrameWithBubbles(benchmark::State& state) {
    const Support::LogCapture quiet;
    Play::PlaySession game;
    if (!PlayCrowdedBoard(game, state)) return state.SkipWithError("The board was refused");
    Messenger::Dispatch(CSelectEntity{game.Modules().entities->GetEntityOnBoardAt<IGameEntityBehaviour>({15, 3})});
    for (NotificationWindow* window : Scenes::FindComponents<NotificationWindow>()) window->Open({});
    game.Wait(1);
    Support::RunCountingAllocations(state, [&] { game.Frames(); });
}

BENCHMARK(GameFrame)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithBubbles)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane::Testing
