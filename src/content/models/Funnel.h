#pragma once

#include "content/models/ModelBuilder.h"

namespace Corvane::Content {

constexpr int funnelRingCount = 9;

// One ring of a tornado's funnel, counted from the ground. Each is off centre, so the funnel sways as they spin.
ModelBuilder FunnelRing(int index);

}  // namespace Corvane::Content
