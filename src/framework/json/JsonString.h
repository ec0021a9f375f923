#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 in memory and pure ASCII in JSON, where everything else is escaped as 16-bit code units.
namespace PlexaGames {

// Appends `text` in quotes. Bytes that are no UTF-8 become the replacement character.
void AppendJsonString(std::string& json, std::string_view text);

// Takes the quoted string at the front of `json` away and returns what it says. Raises `JsonError`.
std::string TakeJsonString(std::string_view& json);

}  // namespace PlexaGames
