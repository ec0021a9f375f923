#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/platform/TextAsset.h"

namespace Engine {

// The read-only store of built-in content: the files under assets/, and builders registered by name. A path is
// relative and has no extension ("Levels/01_07_utfall", "Materials/WindowsLit").
//
// Paths may come from downloaded levels: one that is absolute or climbs out of its folder is simply missing.
class Resources {
public:
    // Found beside the program or above it, or in ../share/tovara when installed; never by the working directory.
    static const std::filesystem::path& Root();

    // Tries the extensions .json, .txt, .svg and .glsl, then the path as it stands.
    static std::optional<TextAsset> LoadText(std::string_view path);
    // The texts directly in `folder`, ordered by name.
    static std::vector<TextAsset> LoadAllTexts(std::string_view folder);

    // `build` returns a `T` or a `std::shared_ptr<T>`. Registering a path again replaces its builder.
    template <class T, class Builder> static void Register(std::string_view path, Builder build) {
        Add(typeid(T), path, [build]() -> std::shared_ptr<void> {
            if constexpr (std::is_same_v<decltype(build()), T>) {
                return std::make_shared<T>(build());
            } else {
                return std::shared_ptr<T>(build());
            }
        });
    }

    // Runs the builder, anew at every call. Null when none is registered.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Build(typeid(T), path));
    }

    template <class T> static bool Has(std::string_view path) { return Has(typeid(T), path); }
    // The paths under which builders of a T are registered directly in `folder` ("Sprites/"), without that folder.
    template <class T> static std::vector<std::string> Names(std::string_view folder) {
        return Names(typeid(T), folder);
    }

private:
    using AnyBuilder = std::function<std::shared_ptr<void>()>;

    static void Add(const std::type_info& kind, std::string_view path, AnyBuilder build);
    static std::shared_ptr<void> Build(const std::type_info& kind, std::string_view path);
    static bool Has(const std::type_info& kind, std::string_view path);
    static std::vector<std::string> Names(const std::type_info& kind, std::string_view folder);
};

}  // namespace Engine
