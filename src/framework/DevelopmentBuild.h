#pragma once

namespace PlexaGames {

// Whether the developer aids are built into the game.
#ifdef TOVARA_DEVELOPMENT
inline constexpr bool isDevelopmentBuild = true;
#else
inline constexpr bool isDevelopmentBuild = false;
#endif

}  // namespace PlexaGames
