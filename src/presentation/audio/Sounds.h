/*
 * Holds the event names that callers pass to AudioManager, as views of string literals, which last
 * for the whole run and can be kept without copying. A name changed here must change in the sound
 * bank too.
 */
#pragma once

#include <string_view>

// The names that the game and its sound bank agree on.
namespace Corvane::Sounds {

using Name = std::string_view;

inline constexpr Name click = "SFX/UI/Click";
inline constexpr Name error = "SFX/UI/Error";
inline constexpr Name textBox = "SFX/UI/Tick 1";
inline constexpr Name levelCompleted = "SFX/UI/Level-Completed";
inline constexpr Name levelPerfect = "SFX/UI/Level-Completed-Perfect";
inline constexpr Name levelUnlock = "SFX/UI/Level-Unlock_0";  // Followed by a number from 1.
inline constexpr Name progress = "SFX/UI/Progress";
// Started with each level, then steered by its "Hz" parameter.
inline constexpr Name mainsHum = "SFX/UI/Power Meter/Feedback";
inline constexpr Name warning = "SFX/UI/Power Meter/Warning";
inline constexpr Name switchOn = "SFX/UI/Power Setting/Binary-On";
inline constexpr Name switchOff = "SFX/UI/Power Setting/Binary-Off";
inline constexpr Name wheelStep = "SFX/UI/Power Setting/Steps";

inline constexpr Name popupNegative = "SFX/UI/Notification/Popup/Negative";
inline constexpr Name popupPositive = "SFX/UI/Notification/Popup/Positive";
inline constexpr Name popupOpen = "SFX/UI/Notification/Popup/Open";
inline constexpr Name repairClick = "SFX/UI/Notification/Repair-Click";
// Runs from the beginning of a repair until it is stopped, at the repair's end or the level's.
inline constexpr Name repairing = "SFX/UI/Notification/Repair-In-Progress";
inline constexpr Name cityStatus = "SFX/UI/Notification/City-Status";

inline constexpr Name dropTile = "SFX/Tiles/DropTile";
inline constexpr Name deleteTile = "SFX/Tiles/DeleteTile";
inline constexpr Name connectLine = "SFX/Tiles/ConnectLine";
inline constexpr Name disconnectLine = "SFX/Tiles/DisconnectLine";
// Serves both a breakdown and an overload.
inline constexpr Name lineBroken = "SFX/Tiles/LineBroken";
// Played per cable, on the cable's own object.
inline constexpr Name tension = "SFX/Tiles/Tension";

// The generator sounds share a "Production" parameter, which AudioHooks scales differently for
// each.
inline constexpr Name windPlant = "SFX/Generators/Wind";
inline constexpr Name solarPlant = "SFX/Generators/Solar";
inline constexpr Name hydroPlant = "SFX/Generators/Hydro";

// These four loops start together and then follow the weather through their parameters.
inline constexpr Name countryside = "Amb/General";
inline constexpr Name wind = "Amb/Wind";
inline constexpr Name rain = "Amb/Rain";
inline constexpr Name snow = "Amb/Snow";

}  // namespace Corvane::Sounds
