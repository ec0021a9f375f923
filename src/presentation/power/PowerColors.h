#pragma once

#include "engine/math/Color32.h"

// The colours of electricity on the board: cyan while all is well, then yellow, then red.
namespace Corvane::PowerColors {

inline constexpr Engine::Color32 TILE_ACTIVE{57, 228, 226, 43};
inline constexpr Engine::Color32 TILE_INACTIVE{55, 46, 76, 43};
inline constexpr Engine::Color32 TILE_PRESSURED{225, 152, 103, 43};
inline constexpr Engine::Color32 TILE_BROKEN{255, 80, 80, 255};
inline constexpr Engine::Color32 POWER_ACTIVE{0, 223, 255, 255};
inline constexpr Engine::Color32 POWER_PRESSURED{252, 250, 150, 255};
inline constexpr Engine::Color32 POWER_BROKEN{255, 80, 80, 255};
inline constexpr Engine::Color32 OUTLINE_OFF{74, 62, 86, 255};

// The ground under a plant, by the frequency of its circuit.
Engine::Color32 TileAtHz(float hz);
// The ground under a tower, and the power that runs through it, by its load tension.
Engine::Color32 TileAtTension(float tension);
Engine::Color32 PowerAtTension(float tension);

}  // namespace Corvane::PowerColors
