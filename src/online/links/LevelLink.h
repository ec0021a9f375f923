#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two forms of a link to a community level:
//
//     deep     scheme://host/one/two/three/HASH?link...
//     dynamic  scheme://host/any/path/HASH
namespace Corvane::LevelLink {

// What stands in the place of the hash, if the link has that form.
std::optional<std::string_view> DeepHash(std::string_view link);
std::optional<std::string_view> DynamicHash(std::string_view link);
// Up to 64 letters, digits, hyphens and underscores.
bool IsHash(std::string_view text);
// Whether the link leads to this computer itself (a loopback host), so that no friend could open it.
bool IsOnThisComputer(std::string_view link);

// Hands a link to the receiver of its form, as soon as that exists.
void Open(const std::string& link);

}  // namespace Corvane::LevelLink
