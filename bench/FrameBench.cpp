#include "Allocations.h"
#include "framework/Messenger.h"
#include "messages/LevelMessages.h"
#include "play/script/PlaySession.h"
#include "support/CrowdedBoard.h"
#include "support/LogCapture.h"

namespace Corvane::Testing {
namespace {

// One whole frame of a running level, everything but drawing. It is to take no longer than TextbookSolve.
void GameFrame(benchmark::State& state) {
    const Support::LogCapture quiet;
    Play::PlaySession game;
    game.Start();
    const TestLevel board = CrowdedBoard(int(state.range()));
    board.level->levelData.perfectProgressTime = 1e6f;
    if (!game.LoadText(board.Text())) return state.SkipWithError("The board was refused");
    Messenger::Dispatch(CPlayLevel{});
    game.Wait(6);
    Support::RunCountingAllocations(state, [&] { game.Frames(); });
}

BENCHMARK(GameFrame)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane::Testing
