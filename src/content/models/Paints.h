/*
 * Names colours as compile-time constants, so that models ask for a paint rather than a number. A
 * new value here recolours whatever uses that name, including the shades that models derive from
 * it with Shaded or Lerp. Being constexpr, the constants are private to each source file that
 * includes them and cause no clash when linking.
 */
#pragma once

#include "engine/math/Color.h"

namespace Corvane::Content {

using Engine::Color;

// The paint box that all models share, so that they look like one set.
namespace Paints {
constexpr auto chalk = Color::Hex(0xF7F5EF);
constexpr auto cream = Color::Hex(0xF0E2C4);
constexpr auto apricot = Color::Hex(0xE39A55);
constexpr auto barnRed = Color::Hex(0xC9493C);
constexpr auto tile = Color::Hex(0xB4513A);
constexpr auto slate = Color::Hex(0x55637F);
constexpr auto ink = Color::Hex(0x2B3450);
constexpr auto concrete = Color::Hex(0xD5D3CB);
constexpr auto footing = Color::Hex(0x9B9CA0);
constexpr auto steel = Color::Hex(0xD3DBE4);
constexpr auto machine = Color::Hex(0x6E9AA6);
constexpr auto timber = Color::Hex(0x9A6B42);
constexpr auto bark = Color::Hex(0x6B4E3A);
constexpr auto porcelain = Color::Hex(0xB5623C);
constexpr auto panel = Color::Hex(0x2E4E9E);
constexpr auto water = Color::Hex(0x45A8D8);
constexpr auto foam = Color::Hex(0xE6F6FA);
constexpr auto rock = Color::Hex(0x8A909A);
constexpr auto snow = Color::Hex(0xF4F8FC);
constexpr auto pine = Color::Hex(0x3F7355);
constexpr auto signalBlue = Color::Hex(0x2F74C0);
constexpr auto signalYellow = Color::Hex(0xFFC94A);
// Also paints the lantern of LighthouseModel, so a change shows there too.
constexpr auto windowLit = Color::Hex(0xFFE98A);
constexpr auto windowDark = Color::Hex(0x2C3854);
}  // namespace Paints

}  // namespace Corvane::Content
