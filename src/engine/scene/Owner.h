#pragma once

#include <cstddef>
#include <utility>

namespace Engine {

class Owner;

// Tells whether an owner still exists. Copying one allocates nothing.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Owner* owner);
    Lifetime(const Lifetime& other) : Lifetime(other.record) {}
    Lifetime(Lifetime&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const { return record && record->owner; }
    bool Is(const Owner* owner) const { return owner && record && record->owner == owner; }

private:
    friend class Owner;
    struct Record {
        const Owner* owner;
        int holders;
    };
    explicit Lifetime(Record* shared) : record(shared) {
        if (record) ++record->holders;
    }

    Record* record = nullptr;
};

// Anything that others may outlive. Its listeners, routines, tweens and callbacks end with it, and every Ref to it
// then reads as empty. A copy is an owner of its own.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { EndLifetime(); }

protected:
    // Ends the owner for everybody else ahead of its destructor.
    void EndLifetime();

private:
    friend class Lifetime;
    mutable Lifetime lifetime;
};

// A pointer that reads as null once its target is gone. Following an empty one throws.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), lifetime(pointer) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const;

private:
    T* target = nullptr;
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyRef();

template <class T> T& Ref<T>::operator*() const {
    if (!lifetime.IsAlive()) ThrowEmptyRef();
    return *target;
}

}  // namespace Engine
