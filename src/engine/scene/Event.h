#pragma once

#include "engine/scene/Owner.h"

#include <functional>
#include <list>

namespace Engine {

// A list of callbacks, called in the order they were added. Each ends with its owner. One that is added during a
// call waits for the next; one that is removed before its turn is skipped. A callback may destroy the event.
template <class... Args> class Event : Owner {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // Who listens to a thing does not listen to its copy.
    Event(const Event&) : Owner() {}
    Event& operator=(const Event&) { return *this; }

    void Add(const Owner* owner, Callback callback) {
        Sweep();
        entries.push_back({Lifetime{owner}, std::move(callback)});
    }
    // For a callback that needs nothing which could end before the event does.
    void Add(Callback callback) { Add(this, std::move(callback)); }

    // Removes every callback of that owner.
    void Remove(const Owner* owner) {
        for (Entry& entry : entries)
            if (entry.owner.Is(owner)) entry.owner = {};
    }
    void Clear() {
        for (Entry& entry : entries) entry.owner = {};
    }

    bool Has(const Owner* owner) const {
        for (const Entry& entry : entries)
            if (entry.owner.Is(owner)) return true;
        return false;
    }
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Entry& entry : entries) count += entry.owner.IsAlive();
        return count;
    }

    void operator()(Args... args) {
        if (entries.empty()) return;
        const Call call{*this};
        auto entry = entries.begin();
        for (std::size_t left = entries.size(); left > 0; --left, ++entry) {
            if (entry->owner.IsAlive()) entry->callback(args...);
            if (!call.lifetime.IsAlive()) return;
        }
    }

private:
    struct Entry {
        Lifetime owner;
        Callback callback;
    };
    struct Call {
        explicit Call(Event& called) : event(called), lifetime(&called) { ++event.depth; }
        ~Call() {
            if (lifetime.IsAlive()) --event.depth;
        }
        Event& event;
        Lifetime lifetime;
    };

    void Sweep() {
        if (depth == 0) entries.remove_if([](const Entry& entry) { return !entry.owner.IsAlive(); });
    }

    std::list<Entry> entries;
    int depth = 0;
};

}  // namespace Engine
