/*
 * Saves a level as JSON under one settings key and reads it back, with the default level taking
 * over when no text is stored.
 */
#include "editor/Draft.h"

#include "engine/platform/Settings.h"
#include "level/Level.h"
#include "level/LevelCheck.h"

namespace Corvane {

namespace {

void Write(std::string_view key, std::string_view text) {
    Settings::SetString(key, text);
    Settings::Save();
}

}  // namespace

std::string Draft::Text() {
    return Settings::GetString(settingsKey);
}

std::shared_ptr<Level> Draft::Read() {
    const std::string text = Text();
    const auto level = text.empty() ? Level::GetDefaultLevel() : LevelCheck::Read(text);
    // Set on both paths, so a stored draft and a fresh board go by the same name.
    level->fileName = "Default";
    return level;
}

void Draft::Store(const Level& level) {
    Write(settingsKey, level.ToJson());
}

void Draft::Clear() {
    Write(settingsKey, "");
}

void Draft::SetAside() {
    Settings::SetAside(std::string(settingsKey));
}

}  // namespace Corvane
