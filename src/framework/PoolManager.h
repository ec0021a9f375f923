#pragma once

#include "framework/D.h"
#include "framework/ObjectPool.h"
#include "framework/TextUtil.h"

#include <map>

namespace PlexaGames {

// Owns pools by key, such as the entity pools by entity type.
template <class TKey> class PoolManager {
public:
    using Pools = std::map<TKey, std::unique_ptr<IObjectPool>>;

    // Both give null, and leave the pool that is there, when the key is taken.
    template <class T> ObjectPool<T>* Add(const TKey& key, int size, bool grow) {
        return Add(key, std::make_unique<ObjectPool<T>>(size, grow));
    }
    template <class T> ObjectPool<T>* Add(const TKey& key, std::unique_ptr<ObjectPool<T>> pool) {
        ObjectPool<T>* added = pool.get();
        return index.try_emplace(key, std::move(pool)).second ? added : nullptr;
    }

    // Null when the key has no pool of that kind.
    template <class T> ObjectPool<T>* Get(const TKey& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : dynamic_cast<ObjectPool<T>*>(found->second.get());
    }
    template <class T> bool Get(const TKey& key, ObjectPool<T>*& pool) const { return (pool = Get<T>(key)) != nullptr; }

    template <class T> std::unique_ptr<ObjectPool<T>> Release(const TKey& key) {
        if (!Get<T>(key)) return nullptr;
        return std::unique_ptr<ObjectPool<T>>(static_cast<ObjectPool<T>*>(index.extract(key).mapped().release()));
    }

    const Pools& Index() const { return index; }

    std::string ToString() const {
        std::string text = "PoolManager<" + std::string(ShortTypeName(Reflection::TypeName<TKey>())) + "> Index: \n";
        for (const auto& [key, pool] : index) text += "    " + LogText(key) + ": " + pool->ToString() + "\n";
        return text;
    }

private:
    Pools index;
};

}  // namespace PlexaGames
