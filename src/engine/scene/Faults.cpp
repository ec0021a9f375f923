/*
 * Logs reported exceptions and keeps their number in a static that a registered reset zeroes at
 * each run's end.
 */
#include "engine/scene/Faults.h"

#include "engine/platform/Log.h"
#include "engine/scene/PerRun.h"

#include <fmt/core.h>

namespace Engine {
namespace {
int faults = 0;
const AtRunEnd reset{[] { faults = 0; }};
}  // namespace

void ReportFault(const char* what) {
    ++faults;
    Log::Error(fmt::format("Unhandled exception: {}", what));
}

int FaultCount() {
    return faults;
}

}  // namespace Engine
