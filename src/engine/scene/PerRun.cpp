/*
 * Keeps the reset functions that EndRun calls: first the permanent ones in order of registration,
 * then the one-time ones.
 */
#include "engine/scene/PerRun.h"

#include <vector>

namespace Engine {
namespace {

struct Resets {
    std::vector<void (*)()> everyRun;
    std::vector<void (*)()> thisRun;
};

// Made on first use, so that statics in other source files can register during their own
// initialization.
Resets& AllResets() {
    static Resets resets;
    return resets;
}

}  // namespace

AtRunEnd::AtRunEnd(void (*reset)()) {
    AllResets().everyRun.push_back(reset);
}

void OnceAtRunEnd(void (*reset)()) {
    AllResets().thisRun.push_back(reset);
}

void EndRun() {
    auto& [everyRun, thisRun] = AllResets();
    for (std::size_t i = 0; i < everyRun.size(); ++i) everyRun[i]();
    while (!thisRun.empty()) {
        // Removed before the call, so that a reset may itself register another, which this loop
        // then also runs.
        const auto reset = thisRun.back();
        thisRun.pop_back();
        reset();
    }
}

}  // namespace Engine
