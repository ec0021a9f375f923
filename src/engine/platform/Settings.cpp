/*
 * Keeps the settings in memory as one flat JSON object and writes them to the data folder on
 * request. Each call goes through CurrentStore, which opens the store at first use and again when
 * the data folder has changed. Opening reads the current file or, failing that, the previous one;
 * setters and deletions then alter only memory and mark the store as changed until Save has
 * written both files.
 */
#include "engine/platform/Settings.h"

#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::string_view currentName = "settings.json";
constexpr std::string_view previousName = "settings.previous.json";

class Store {
public:
    // Values taken from the previous file count as a change, so the next save writes a current
    // file again. With an empty folder nothing is read, and Save succeeds without writing.
    explicit Store(fs::path dataFolder) : folder(std::move(dataFolder)) {
        if (folder.empty() || Load(currentName)) return;
        changed = Load(previousName);
    }

    // The pointer leads into the stored values, so it must be used before the next change to them.
    const Json* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &*found;
    }

    void Set(std::string_view key, Json value) {
        Json& stored = values[std::string(key)];
        // The types are compared too, because JSON numbers 1 and 1.0 are equal by value, yet
        // GetInt reads only the first and GetFloat only the second. A new key starts as null and
        // so counts as changed.
        changed = changed || stored.type() != value.type() || stored != value;
        stored = std::move(value);
    }

    // The erasing stands first, as a store already marked as changed would otherwise skip it.
    void Erase(std::string_view key) { changed = values.erase(std::string(key)) > 0 || changed; }

    // The saved text is kept, so the next save still puts the old values into the previous file.
    void Clear() {
        values.clear();
        changed = true;
    }

    bool Save() {
        if (!changed || folder.empty()) return true;
        if (damagedFileInTheWay) {
            Log::Error("The settings are not saved, as that would overwrite a damaged file that could not be moved");
            return false;
        }
        // Invalid UTF-8 is replaced, where the default would be to throw.
        std::string text = values.dump(4, ' ', false, Json::error_handler_t::replace);
        // The previous file gets the text last loaded or saved, and only then is the current one
        // replaced, so a failure at either step leaves a complete copy. The very first save writes
        // the same text to both. After a failure the store stays marked as changed and the next
        // save tries again.
        if (!Files::Write(folder / previousName, savedText.empty() ? text : savedText)) return false;
        if (!Files::Write(folder / currentName, text)) return false;
        savedText = std::move(text);
        changed = false;
        return true;
    }

    const fs::path folder;

private:
    bool Load(std::string_view name) {
        std::error_code error;
        if (!fs::exists(folder / name, error)) return false;
        std::string text = Files::Read(folder / name).value_or("");
        // Parsing without exceptions gives a discarded value for bad text, which is no object. An
        // array or object inside, as in {"a": [1]}, also counts as damage, since settings are only
        // texts and numbers.
        Json parsed = Json::parse(text, nullptr, false);
        if (!parsed.is_object() || std::ranges::any_of(parsed, &Json::is_structured)) {
            SetAside(folder / name);
            return false;
        }
        values = std::move(parsed);
        savedText = std::move(text);
        return true;
    }

    // The player's progress may still be dug out of it by hand.
    void SetAside(const fs::path& damaged) {
        std::error_code error;
        fs::path aside;
        // Takes the first free number: with settings.damaged-1.json present, the file becomes
        // settings.damaged-2.json.
        for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
            aside = folder / fmt::format("settings.damaged-{}.json", number);
        }
        fs::rename(damaged, aside, error);
        // From here on this store refuses to write changes, as that could destroy the only copy.
        if (error) damagedFileInTheWay = true;
        Log::Error(fmt::format("{} is damaged; {}", damaged.string(),
                               error ? error.message() : "it is kept as " + aside.filename().string()));
    }

    Json values = Json::object();
    std::string savedText;
    bool changed = false;
    bool damagedFileInTheWay = false;
};

std::optional<Store>& OpenStore() {
    static std::optional<Store> store;
    return store;
}

Store& CurrentStore() {
    std::optional<Store>& store = OpenStore();
    // Replacing the store drops its unsaved changes, so save before the data folder changes.
    if (!store || store->folder != Files::DataFolder()) store.emplace(Files::DataFolder());
    return *store;
}

}  // namespace

bool Settings::HasKey(std::string_view key) {
    return CurrentStore().Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* value = CurrentStore().Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    const Json* value = CurrentStore().Find(key);
    if (value == nullptr || !value->is_number_integer()) return defaultValue;
    const auto number = value->get<std::int64_t>();
    // A stored 3000000000 doesn't fit a 32-bit int and reads as the default.
    return std::in_range<int>(number) ? static_cast<int>(number) : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    const Json* value = CurrentStore().Find(key);
    if (value == nullptr || !value->is_number_float()) return defaultValue;
    const auto number = value->get<double>();
    // Too large a number, such as 1e300, reads as the default, and so does NaN, for which the
    // comparison is false.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : defaultValue;
}

void Settings::SetString(std::string_view key, std::string_view value) {
    CurrentStore().Set(key, std::string(value));
}

void Settings::SetInt(std::string_view key, int value) {
    CurrentStore().Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    CurrentStore().Set(key, value);
}

void Settings::DeleteKey(std::string_view key) {
    CurrentStore().Erase(key);
}

void Settings::SetAside(const std::string& key) {
    if (!HasKey(key)) return;
    std::string refuge = key + ".unreadable";
    // For "level" the copies are "level.unreadable", "level.unreadable2" and so on; the original
    // key keeps its value.
    for (int n = 2; HasKey(refuge); ++n) refuge = key + ".unreadable" + std::to_string(n);
    SetString(refuge, GetString(key));
}

void Settings::DeleteAll() {
    CurrentStore().Clear();
}

bool Settings::Save() {
    if (CurrentStore().Save()) return true;
    Log::Error(fmt::format("Progress and settings could not be saved in {}. What was saved before is intact, and the "
                           "next save tries again.",
                           Files::DataFolder().string()));
    SaveFailed()();
    return false;
}

Event<>& Settings::SaveFailed() {
    static Event<> failed;
    return failed;
}

void Settings::Forget() {
    OpenStore().reset();
}

}  // namespace Engine
