#pragma once

#include "engine/scene/Event.h"

#include <string>
#include <string_view>

namespace Engine {

// The stored settings: texts and numbers by key, kept as "settings.json" in the data folder. A key that is missing, or
// holds another kind of value, reads as the default.
//
// Every save keeps the file it replaces as "settings.previous.json". A damaged file is set aside and that copy is used.
class Settings {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Copies a damaged text to "<key>.unreadable" for whoever may want to mend it, beside any that were kept before.
    static void SetAside(const std::string& key);

    // Writes the changes, if any; the application does so too at quit and when suspended. A failure is logged, gives
    // false and leaves the file as it was.
    static bool Save();
    static Event<>& SaveFailed();

    // Drops what is in memory, saved or not. The next use reads the data folder again.
    static void Forget();
};

}  // namespace Engine
