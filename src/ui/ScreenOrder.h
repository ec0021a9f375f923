#pragma once

// Which screens lie over which: a higher one lies on top, and screens of one order keep the order in which the
// interface scene builds them. Whatever belongs to the board or the HUD lies under every card and dialog, and under
// their shading.
namespace Corvane::ScreenOrder {

inline constexpr int board = -20;  // The windows that float over the entities.
inline constexpr int hud = -10;    // Gauges, info panels, the editor, lessons, and the mini cards of the progress bar.
inline constexpr int cards = 0;    // Event, pause, result and vote cards, and the menus. Alerts lie higher still.

}  // namespace Corvane::ScreenOrder
