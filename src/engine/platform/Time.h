#pragma once

#include <cstdint>

// The engine's clocks, in seconds. None of them stops when the game is paused.
namespace Engine::Time {

inline constexpr float fixedDelta = 0.02f;

// The length of this frame. A stall counts as a third of a second at most.
float Delta();
// The sum of all frames so far.
float Now();
// The host's clock since the start, read at this moment. On the headless host it stands still within a frame.
double RealTime();
std::uint64_t FrameCount();
// Seconds since 1970 in UTC.
double CalendarTime();

}  // namespace Engine::Time
