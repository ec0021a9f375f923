#pragma once

#include <string>
#include <string_view>

// What differs from one installation to the next: addresses, links and switches, by their keys in
// assets/deployment.json. A key that is not there reads as the default.
namespace Engine::Deployment {

std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool GetBool(std::string_view key, bool defaultValue = false);
int GetInt(std::string_view key, int defaultValue = 0);

// Overrides the file until the end of this run, or of the next one when none is under way. For options and tests;
// numbers and switches are given as text ("3", "true").
void Set(std::string_view key, std::string value);

}  // namespace Engine::Deployment
