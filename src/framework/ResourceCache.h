#pragma once

#include "framework/TextUtil.h"

#include <functional>
#include <memory>

namespace Corvane::Managers {

// Keeps one shared copy of each resource of a kind. An entry goes by its file name alone, whatever sub-folder it came
// from. A missing resource is not remembered.
template <class T> class ResourceCache {
public:
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    ResourceCache(std::string folder, Loader loader) : resFolder(std::move(folder)), load(std::move(loader)) {}

    std::shared_ptr<T> Get(std::string_view path) {
        const std::string_view key = PlexaGames::FileNameWithoutExtension(path);
        for (const Entry& entry : cache)
            if (entry.name == key) return entry.copy;
        std::shared_ptr<T> copy = load(resFolder + std::string(path));
        if (!copy) return nullptr;
        if constexpr (requires { copy->name = key; }) copy->name = key;
        cache.push_back({std::string(key), copy});
        return copy;
    }

    void Remove(std::string_view name) {
        std::erase_if(cache, [&](const Entry& entry) { return entry.name == name; });
    }

private:
    struct Entry {
        std::string name;
        std::shared_ptr<T> copy;
    };

    std::string resFolder;
    Loader load;
    std::vector<Entry> cache;
};

}  // namespace Corvane::Managers
