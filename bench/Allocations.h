#pragma once

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace Support {

// The benchmark's loop around `step`, with its heap allocations per pass as the counter "allocations".
template <class Step> void RunCountingAllocations(benchmark::State& state, Step step) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        step();
        allocations += counter.Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace Support
