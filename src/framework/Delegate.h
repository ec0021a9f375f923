#pragma once

#include "engine/scene/Owner.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace PlexaGames {

// Names a callback by its object and its code, so that one made later compares equal to the one subscribed.
struct DelegateId {
    template <class Callable> DelegateId(const Engine::Owner* target, const Callable& callable) : owner(target) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            static_assert(sizeof(callable) <= sizeof(code));
            std::memcpy(code.data(), &callable, sizeof(callable));
        } else {
            code[0] = &typeid(Callable);
        }
    }
    bool operator==(const DelegateId&) const = default;

    const Engine::Owner* owner;
    std::array<const void*, 2> code{};
};

// Callbacks in the order they were added, each of which ends with its owner. One that is added during a call waits
// for the next; one that is removed before its turn is skipped. Calls may nest, and allocate nothing.
template <class... Args> class DelegateList {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const DelegateId& id, Callback callback) {
        if (depth == 0) std::erase_if(entries, [](const auto& entry) { return !entry->lifetime.IsAlive(); });
        entries.push_back(std::make_unique<Entry>(Entry{id, Engine::Lifetime{id.owner}, std::move(callback)}));
    }

    bool Contains(const DelegateId& id) const {
        return FindLast([&](const DelegateId& held) { return held == id; }) != nullptr;
    }

    // Each removes one holding, the latest, and tells whether there was one.
    bool Remove(const DelegateId& id) {
        return End(FindLast([&](const DelegateId& held) { return held == id; }));
    }
    bool Remove(const Engine::Owner* owner) {
        return End(FindLast([&](const DelegateId& held) { return held.owner == owner; }));
    }
    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : entries) count += entry->lifetime.IsAlive();
        return count;
    }
    void Clear() {
        for (const auto& entry : entries) End(entry.get());
    }

    void operator()(Args... args) {
        const Call call{++depth};
        for (std::size_t i = 0, count = entries.size(); i < count; ++i)
            if (entries[i]->lifetime.IsAlive()) entries[i]->callback(args...);
    }

private:
    struct Entry {
        DelegateId id;
        Engine::Lifetime lifetime;
        Callback callback;
    };
    struct Call {
        ~Call() { --depth; }
        int& depth;
    };

    template <class Match> Entry* FindLast(Match matches) const {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if ((*entry)->lifetime.IsAlive() && matches((*entry)->id)) return entry->get();
        return nullptr;
    }

    // The entry itself stays until no call is under way: its callback may be the one that is running.
    static bool End(Entry* entry) {
        if (entry) entry->lifetime = {};
        return entry != nullptr;
    }

    std::vector<std::unique_ptr<Entry>> entries;
    int depth = 0;
};

}  // namespace PlexaGames
