#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PlexaGames {

// Lowers the ASCII letters and leaves every other byte alone.
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Empty parts are kept. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// "Sprites/Flags/norway.svg" gives "norway".
std::string_view FileNameWithoutExtension(std::string_view path);

// "Corvane::Sim::Circuit" gives "Circuit".
std::string_view ShortTypeName(std::string_view qualifiedName);

}  // namespace PlexaGames
