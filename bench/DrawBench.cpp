#include "engine/render/Frame.h"
#include "play/script/Script.h"
#include "support/CrowdedBoard.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Corvane;

// Times the culling, sorting and batching of one picture, and counts what the graphics device is then asked to do.
void DrawFrame(benchmark::State& state) {
    Play::PlaySession game;
    game.Start();
    if (!game.LoadText(Testing::CrowdedBoard(int(state.range())).Text())) state.SkipWithError("The board was refused");
    Play::RunScriptText(game, "play\npinch 0.5\nwait 1");

    Frame frame;
    frame.BuildScreen();
    for ([[maybe_unused]] auto iteration : state) frame.BuildScreen();
    state.counters["drawCalls"] = frame.Counts().drawCalls;
    state.counters["triangles"] = frame.Counts().triangles;
}
BENCHMARK(DrawFrame)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
