#pragma once

#include "ui/map/NodePaths.h"

#include <span>

namespace Corvane::Content {

inline constexpr Color liveWire = Color::Hex(0x86F3FF);

// Hangs a wire through the points, which are in the owner's own space and seen along Z. It starts out live.
NodePaths HangPowerLine(SceneObject& owner, std::span<const Vec3> points);

}  // namespace Corvane::Content
