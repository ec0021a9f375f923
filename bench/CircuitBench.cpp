/*
 * Measures the circuit solver on boards of 32, 128 and 512 entities. The cases build a SolvedBoard
 * before their loop, so making the network and its first analysis and step stay out of the timing.
 * TextbookSolve solves the same reduced equations by plain LU as a yardstick, while the other
 * three time Circuit itself and count its allocations.
 */
#include "Allocations.h"
#include "engine/host/HeadlessRun.h"
#include "simulation/Simulator.h"
#include "support/circuit/Network.h"
#include "support/circuit/TextbookLu.h"

#include <benchmark/benchmark.h>

namespace Corvane::Testing {
namespace {

// A board of as many entities as the case names, analysed and stepped once.
struct SolvedBoard {
    explicit SolvedBoard(const benchmark::State& state)
        : network(circuit, NetworkShape::Comb, static_cast<int>(state.range(0)), 1) {
        circuit.Analyze();
        circuit.Run(0);
    }

    // The order of these members matters: network is built on circuit, which refers into
    // simulator, so both must be declared before it.
    HeadlessRun run;
    Simulator simulator;
    Circuit& circuit = simulator.GetCircuit();
    Network network;
};

// What a step would cost with no regard for zeros. The other cases, and those of other files, are held against it.
void TextbookSolve(benchmark::State& state) {
    SolvedBoard board(state);
    const TextbookLu equations(board.circuit.Reduced().Matrix());
    TextbookLu factors = equations;
    std::vector<float> solution;
    for ([[maybe_unused]] auto round : state) {
        // Every round starts again from the unfactored matrix and a fresh right side, so the time
        // includes both copies.
        factors = equations;
        solution = board.circuit.Reduced().RightSide();
        factors.Factor();
        factors.Solve(solution);
        benchmark::DoNotOptimize(solution.data());
    }
}

void CircuitRun(benchmark::State& state) {
    SolvedBoard board(state);
    ResistorPower& house = *board.network.houses.front();
    float change = 1;
    Support::RunCountingAllocations(state, [&] {
        house.SetNominalPower(house.NominalPower() + change);
        // The sign flips after every pass, so a house of 5 goes to 6, back to 5 and so on: each
        // step meets a changed load, yet the board doesn't drift however many passes run.
        change = -change;
        if (!board.circuit.Run(0)) state.SkipWithError("The step failed");
    });
}

void CircuitRunSteady(benchmark::State& state) {
    SolvedBoard board(state);
    Support::RunCountingAllocations(state, [&] {
        if (!board.circuit.Run(0)) state.SkipWithError("The step failed");
    });
}

void CircuitAnalyze(benchmark::State& state) {
    SolvedBoard board(state);
    Support::RunCountingAllocations(state, [&] { board.circuit.Analyze(); });
}

void BoardSizes(benchmark::internal::Benchmark* cases) {
    cases->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(TextbookSolve)->Apply(BoardSizes);
BENCHMARK(CircuitRun)->Apply(BoardSizes);
BENCHMARK(CircuitRunSteady)->Apply(BoardSizes);
BENCHMARK(CircuitAnalyze)->Apply(BoardSizes);

}  // namespace
}  // namespace Corvane::Testing
