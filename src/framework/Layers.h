#pragma once

#include <string_view>

// The game's names for the engine's layers. Masks are made with Engine::LayerBit.
namespace PlexaGames::Layers {

inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Ground = 8;
inline constexpr int Entities = 9;
inline constexpr int Build = 10;
inline constexpr int Cables = 11;
inline constexpr int Map = 12;  // The level map, with a camera and a sun of its own.

// An unknown name throws.
int NameToLayer(std::string_view name);

}  // namespace PlexaGames::Layers
