#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/TextAsset.h"
#include "framework/json/Json.h"

namespace PlexaGames {

// Every stored text of the game is read and written here. All operations raise `JsonError` on any failure.
//
// Results are values. To tell a text that holds `null` from a record, ask for `std::shared_ptr<Record>`.
class SerializationUtil {
public:
    template <class T> using LoadedJSON = std::function<void(T)>;
    // A type chosen at run time; see `TypeOf`.
    using Type = std::any (*)(std::string_view text);

    template <class T> static std::string Serialize(const T& value) {
        JsonWriter writer;
        WriteJson(writer, value);
        if (writer.NeedsSecondPass()) WriteJson(writer, value);
        return writer.TakeText();
    }

    template <class T> static T Deserialize(std::string_view text) {
        JsonReader reader(text);
        T value{};
        ReadJson(reader, reader.Root(), value);
        reader.Finish();
        return value;
    }

    template <class T> static Type TypeOf() {
        return [](std::string_view text) { return std::any(Deserialize<T>(text)); };
    }
    static std::any Deserialize(Type type, std::string_view text) { return type(text); }

    template <class T> static T ParseJSONAsset(Engine::TextAsset asset) { return Deserialize<T>(asset.text); }

    // Empty when there is no such file.
    template <class T> static std::optional<T> LoadFile(const std::filesystem::path& path) {
        const std::optional<std::string> text = ReadFile(path);
        return text ? std::optional<T>(Deserialize<T>(*text)) : std::nullopt;
    }
    static std::any LoadFileByType(Type type, const std::filesystem::path& path);

    // Hands the text kept in the stored settings under `name` to the callback, which is not called when there is none.
    // Earlier versions kept it under the key `path + name` or in the file `path + name + ".json"`; it is moved over.
    template <class T>
    static void LoadJSON(const std::string& path, const std::string& name, const LoadedJSON<T>& callback) {
        LoadText(path, name, [&](std::string_view text) { callback(Deserialize<T>(text)); });
    }

    template <class T> static void SaveJSON(const std::string& name, const T& content, bool /*resource*/ = false) {
        SaveText(name, Serialize(content));
    }

private:
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static void LoadText(const std::string& path, const std::string& name,
                         const std::function<void(std::string_view)>& read);
    static void SaveText(const std::string& name, const std::string& text);
};

}  // namespace PlexaGames
