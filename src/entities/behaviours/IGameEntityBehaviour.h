#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Owner.h"
#include "entities/behaviours/INotificationWindow.h"
#include "entities/definitions/IGameEntityDefinition.h"

#include <memory>

namespace Corvane::Interfaces {

// An entity in the scene. The component stays on its pooled object for good and gets a new record at every spawn.
class IGameEntityBehaviour : public Component {
public:
    // The entity has its place on the board, or is about to leave it.
    virtual void Placed() {}
    virtual void Lifted() {}

    // Each kind narrows this to its own record class.
    IGameEntityDefinition& Data() const { return *_data; }
    const std::shared_ptr<IGameEntityDefinition>& SharedData() const { return _data; }

    // This entity as a kind or a contract, or none when it is something else.
    template <class T> T* As() { return dynamic_cast<T*>(this); }
    template <class T> const T* As() const { return dynamic_cast<const T*>(this); }

    ModuleRefs* Modules() const { return _modules; }
    void SetModules(ModuleRefs* modules) { _modules = modules; }

    // Where icons and markers point; none for decoration.
    SceneObject* NotificationAnchor() const { return _notificationAnchor; }

    // The window that holds the entity's opinion, until that goes back to its pool.
    INotificationWindow* Notification() const {
        return _notification && _notification->owner == this ? _notification.Get() : nullptr;
    }
    void SetNotification(INotificationWindow* window) { _notification = window; }

protected:
    void Adopt(std::shared_ptr<IGameEntityDefinition> data) {
        _data = std::move(data);
        _data->SetOwner(this);
    }

    SceneObject* _notificationAnchor = nullptr;

private:
    std::shared_ptr<IGameEntityDefinition> _data;
    ModuleRefs* _modules = nullptr;
    Ref<INotificationWindow> _notification;
};

}  // namespace Corvane::Interfaces
