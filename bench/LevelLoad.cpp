#include "level/LevelManager.h"
#include "play/script/PlaySession.h"
#include "support/TestLevel.h"

#include <benchmark/benchmark.h>

namespace Corvane::Testing {
namespace {

// What a retry costs: leaving the level, reading its text, building its board, and the frames up to the first currents.
void LevelLoad(benchmark::State& state) {
    Play::PlaySession game;
    const std::string text = TestLevel::Crowded(static_cast<int>(state.range(0))).Text();
    const auto load = [&] {
        if (!game.Modules().level->LoadLevelFromEditor(text, false)) state.SkipWithError("The level is refused");
        game.Frames(3);
    };
    load();
    for ([[maybe_unused]] auto round : state) load();
}
BENCHMARK(LevelLoad)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane::Testing
