/*
 * Times one query sent through the messenger to 1 and to 33 listeners, each of which adds one to
 * its count.
 */
#include "Allocations.h"
#include "framework/Messenger.h"

namespace {

using namespace PlexaGames;

struct QCount {
    int count = 0;
};

struct Counted : Listener {
    Counted() { Messenger::AddListener(this, &Counted::OnCount); }
    void OnCount(QCount& query) { ++query.count; }
};

void Dispatch(benchmark::State& state) {
    // The elements subscribe with their own addresses, so the vector must not grow or move while
    // they listen.
    const std::vector<Counted> listeners(std::size_t(state.range()));
    Support::RunCountingAllocations(state, [] { benchmark::DoNotOptimize(Messenger::Ask<QCount>().count); });
}
// The busiest message of the game has about 33 listeners.
BENCHMARK(Dispatch)->Arg(1)->Arg(33);

}  // namespace
