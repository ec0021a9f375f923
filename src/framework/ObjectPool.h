#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/EnumNames.h"

#include <algorithm>
#include <limits>

namespace PlexaGames {

// Lets a pooled plain object hear what its pool does with it.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnEnable() = 0;   // Taken from the pool.
    virtual void OnDisable() = 0;  // Made, or given back.
    virtual void OnDestroy() = 0;
};

// What pools of all kinds have in common, so that one manager can keep them.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual void Reset() = 0;
    virtual std::string ToString() const = 0;

protected:
    static std::string Summary(std::string_view type, std::pair<std::size_t, std::size_t> actives,
                               std::pair<std::size_t, std::size_t> deactives, bool grows);
};

// How a pool makes and keeps plain objects. It owns them.
template <class T> class PoolStrategy {
protected:
    T* OnInstantiate(int /*number*/) {
        T& made = *owned.emplace_back(std::make_unique<T>());
        OnDespawn(made);
        return &made;
    }
    void OnSpawn(T& instance) { Tell(instance, &IPoolable::OnEnable); }
    void OnDespawn(T& instance) { Tell(instance, &IPoolable::OnDisable); }
    void OnDestroy(T& instance) { Tell(instance, &IPoolable::OnDestroy); }
    void Forget() { owned.clear(); }

private:
    static void Tell([[maybe_unused]] T& instance, [[maybe_unused]] void (IPoolable::*news)()) {
        if constexpr (std::is_base_of_v<IPoolable, T>) (instance.*news)();
    }

    std::vector<std::unique_ptr<T>> owned;
};

// How a pool makes and keeps scene objects: as numbered clones of a template, under one parent. The scene owns them.
template <> class PoolStrategy<Engine::SceneObject> {
public:
    void SetParent(Engine::SceneObject* newParent) { parent = newParent; }
    void SetTemplate(Engine::Template newTemplate) { recipe = std::move(newTemplate); }
    const Engine::Template& Template() const { return recipe; }
    void SetAutoShowHideObjects(bool showHide) { autoShowHideGo = showHide; }

protected:
    // Logs an error and gives null without a parent or a template.
    Engine::SceneObject* OnInstantiate(int number);
    void OnSpawn(Engine::SceneObject& instance);
    void OnDespawn(Engine::SceneObject& instance);
    void OnDestroy(Engine::SceneObject& instance) { instance.Destroy(); }
    void Forget() { *this = {}; }

private:
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Template recipe;
    bool autoShowHideGo = true;
};

// Objects that are made once and reused, so that play allocates nothing for them. They are handed out in the order in
// which they were given back. Call Fill after making the pool.
template <class T> class ObjectPool : public IObjectPool, public PoolStrategy<T> {
public:
    explicit ObjectPool(int poolSize, bool grow = false) : size(std::max(poolSize, 0)), grows(grow) {
        actives.reserve(size);
        deactives.reserve(size);
    }
    ObjectPool(Engine::SceneObject* parentObject, Engine::Template objectTemplate, int poolSize, bool grow)
        requires std::same_as<T, Engine::SceneObject>
        : ObjectPool(poolSize, grow) {
        this->SetParent(parentObject);
        this->SetTemplate(std::move(objectTemplate));
    }

    void Fill() {
        while (std::ssize(deactives) < size && AddInstance()) {
        }
    }

    // Null when none is free and the pool may not grow.
    T* Spawn() {
        if (deactives.empty() && !(grows && AddInstance())) return nullptr;
        T* instance = actives.emplace_back(deactives.front());
        deactives.erase(deactives.begin());
        this->OnSpawn(*instance);
        if (OnSpawned) OnSpawned(*instance);
        return instance;
    }
    bool Spawn(T*& instance) { return (instance = Spawn()) != nullptr; }

    // What is not active in this pool is ignored.
    void Despawn(T* instance) {
        if (std::ranges::find(actives, instance) == actives.end()) return;
        this->OnDespawn(*instance);
        if (OnDespawned) OnDespawned(*instance);
        // Being hidden may have made the instance give itself back already.
        if (std::erase(actives, instance) > 0) deactives.push_back(instance);
    }

    void Reset() override {
        while (!actives.empty()) Despawn(actives.front());
    }

    // Destroys every instance. The pool hands out nothing afterwards.
    void Destroy() {
        for (T* instance : std::exchange(deactives, {})) this->OnDestroy(*instance);
        for (T* instance : std::exchange(actives, {})) this->OnDestroy(*instance);
        this->Forget();
        size = 0;
        grows = false;
    }

    // Oldest first. The list is live: copy it before a loop that spawns or despawns.
    const std::vector<T*>& Actives() const { return actives; }
    int Capacity() const { return grows ? std::numeric_limits<int>::max() : size; }
    int Items() const { return int(actives.size() + deactives.size()); }
    std::string ToString() const override {
        return Summary(Reflection::TypeName<T>(), {actives.size(), actives.capacity()},
                       {deactives.size(), deactives.capacity()}, grows);
    }

    std::function<void(T&)> OnInstantiated;
    std::function<void(T&)> OnSpawned;
    std::function<void(T&)> OnDespawned;

private:
    bool AddInstance() {
        T* made = this->OnInstantiate(Items());
        if (!made) return false;
        deactives.push_back(made);
        if (OnInstantiated) OnInstantiated(*made);
        return true;
    }

    std::vector<T*> actives;
    std::vector<T*> deactives;
    int size;
    bool grows;
};

}  // namespace PlexaGames
