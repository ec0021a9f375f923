/*
 * Names the numeric text ids, which EditorTutorial.cpp looks up through Loc::Get.
 */
#pragma once

// The ids of the texts that the editor's code shows.
namespace Corvane::EditorTexts {

inline constexpr int resetMessage = 1024;
inline constexpr int resetOk = 1025;
inline constexpr int resetCancel = 1026;
inline constexpr int filesFailedTitle = 2400;
inline constexpr int filesFailed = 2401;
inline constexpr int tooLarge = 4080;
inline constexpr int ok = 4081;
inline constexpr int gotIt = 4082;
// This text and the next three are shown in this order. The welcome is closed with `ok`, howToPlay
// with `gotIt`.
inline constexpr int welcome = 4091;
inline constexpr int howToDrag = 4092;
inline constexpr int howToLift = 4093;
inline constexpr int howToPlay = 4094;
inline constexpr int aboutSettings = 4095;
inline constexpr int breakdownTitle = 5000;
inline constexpr int breakdown = 5001;

}  // namespace Corvane::EditorTexts
