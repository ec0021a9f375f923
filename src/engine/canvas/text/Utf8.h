#pragma once

#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t replacementMark = 0xFFFD;

// The character at `offset`, which is moved past it. Each broken sequence reads as one replacement mark.
char32_t Next(std::string_view text, std::size_t& offset);

std::size_t CountCharacters(std::string_view text);
std::string_view WithoutLastCharacter(std::string_view text);

}  // namespace Engine::Utf8
