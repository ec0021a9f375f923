/*
 * Loads stored texts from the settings or from files and saves them to the settings. LoadText
 * tries the current key, then an older key, then a file, and stores what it finds in the later
 * places under the current key.
 */
#include "framework/json/SerializationUtil.h"

#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace PlexaGames {

using Engine::Settings;

std::optional<std::string> SerializationUtil::ReadFile(const std::filesystem::path& path) {
    return Engine::Files::Read(path);
}

std::any SerializationUtil::LoadFileByType(Type type, const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFile(path);
    return text ? type(*text) : std::any();
}

void SerializationUtil::LoadText(const std::string& path, const std::string& name,
                                 const std::function<void(std::string_view)>& read) {
    const std::string olderKey = path + name;
    // With the path a/ and the name b, the older key is a/b. It is copied only when the current
    // key is missing, so newer data is not overwritten.
    if (!Settings::HasKey(name) && Settings::HasKey(olderKey)) SaveText(name, Settings::GetString(olderKey));
    if (Settings::HasKey(name)) return read(Settings::GetString(name));

    // When there is no file either, read is not called at all.
    if (const std::optional<std::string> text = ReadFile(olderKey + ".json")) {
        read(*text);  // First, so that an unreadable file is not taken over.
        SaveText(name, *text);
    }
}

void SerializationUtil::SaveText(const std::string& name, const std::string& text) {
    Settings::SetString(name, text);
    Settings::Save();
}

}  // namespace PlexaGames
