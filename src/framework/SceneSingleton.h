#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "framework/D.h"
#include "framework/TextUtil.h"

namespace PlexaGames {

// Base of a component of which one instance must exist and outlive scene loads.
template <class T> class SceneSingleton : public Engine::Component {
public:
    // Found in the loaded scenes on first use; when they hold none, a temporary one is made.
    static T& instance() {
        if (m_Instance) return *m_Instance;
        T* found = Engine::Scenes::FindComponent<T>();
        static_cast<SceneSingleton&>(found ? *found : MakeTemporary()).Adopt();
        return *m_Instance;
    }
    static bool HasInstance() { return m_Instance.Get() != nullptr; }

protected:
    virtual void Init() {
        if (!Object().Parent()) Engine::Scenes::KeepAcrossLoads(Object());
    }

    void OnCreate() override { Adopt(); }
    void OnApplicationQuit() override { m_Instance = nullptr; }

private:
    static T& MakeTemporary() {
        const std::string name = ReplaceAll(Reflection::TypeName<T>(), "::", ".");
        D::Warn("No instance of " + name + ", a temporary one is created.");
        return Engine::SceneObject::Create("Temp Instance of " + name).AddComponent<T>();
    }

    void Adopt() {
        if (m_Instance) return;
        m_Instance = static_cast<T*>(this);
        Init();
    }

    static inline Engine::Ref<T> m_Instance;
};

}  // namespace PlexaGames
