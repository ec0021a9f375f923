#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A piece of behaviour or data on a scene object.
//
// Its life: OnCreate (once, when its object is first active), OnEnable, OnStart (once, before its first frame), the
// per-frame callbacks, OnDisable, OnDestroy. Only components that override a per-frame callback are visited for it.
// The constructor runs before the component has an object.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    template <class T> T* GetComponent() const { return object->GetComponent<T>(); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return running; }

    // The routine ends with the component, or when its object is switched off; on an inactive object it never runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Removes the component from its object at the end of the frame.
    void Destroy();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // In the order of a frame.
    virtual void OnInput() {}
    virtual void OnFixedUpdate() {}
    virtual void OnEarlyUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnLayout() {}

    // These reach every created component on an active object.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*suspended*/) {}
    virtual void OnApplicationQuit() {}

    // The object has another parent; or it has gained, lost or reordered children.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class World;
    template <class T> friend struct PhasesOf;

    // Runs the callbacks that bring the component in line with its object's state.
    void Refresh();
    void Finish();

    SceneObject* object = nullptr;
    unsigned phases = 0;
    unsigned listedPhases = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool finished = false;
    bool hasRoutines = false;
};

enum class Phase { Input, FixedUpdate, EarlyUpdate, Update, Animate, LateUpdate, Layout, Count };

// The per-frame callbacks that T overrides, one bit for each phase. An override is either out of our reach, or a
// member of another class than Component.
template <class T> struct PhasesOf {
    using Own = void (Component::*)();
    template <class Member> static constexpr bool inherited = std::is_same_v<Member, Own>;
    static constexpr unsigned Bit(Phase phase, bool inherits) { return inherits ? 0 : 1u << int(phase); }

    static constexpr unsigned Value() {
        return Bit(
                   Phase::Input, requires { requires inherited<decltype(&T::OnInput)>; }) |
               Bit(
                   Phase::FixedUpdate, requires { requires inherited<decltype(&T::OnFixedUpdate)>; }) |
               Bit(
                   Phase::EarlyUpdate, requires { requires inherited<decltype(&T::OnEarlyUpdate)>; }) |
               Bit(
                   Phase::Update, requires { requires inherited<decltype(&T::OnUpdate)>; }) |
               Bit(
                   Phase::Animate, requires { requires inherited<decltype(&T::OnAnimate)>; }) |
               Bit(
                   Phase::LateUpdate, requires { requires inherited<decltype(&T::OnLateUpdate)>; }) |
               Bit(
                   Phase::Layout, requires { requires inherited<decltype(&T::OnLayout)>; });
    }
};

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), PhasesOf<T>::Value());
    return added;
}

}  // namespace Engine
