#pragma once

#include "entities/behaviours/INotificationWindow.h"
#include "framework/Messenger.h"
#include "framework/ObjectPool.h"
#include "messages/EntityMessages.h"

namespace Corvane::Managers {

// Keeps one window over each entity that has something to tell. The latest kind of news replaces the one before.
class NotificationManager : public Listener {
public:
    // The template has an INotificationWindow on its root.
    NotificationManager(SceneObject& parent, Template windowTemplate, CanvasScaler* scaler);

private:
    void OnEntityNotification(const NEntityNotification& msg);
    void HideWindowOf(const IGameEntityBehaviour* entity);
    void HideAll();

    INotificationWindow* WindowOf(const IGameEntityBehaviour* entity) const;
    INotificationWindow& Spawn(IGameEntityBehaviour* entity);
    void Despawn(INotificationWindow& window);

    ObjectPool<SceneObject> pool;
    std::vector<INotificationWindow*> windows;  // Those that are out of the pool.
    std::vector<NotificationSettings> settings;
    CanvasScaler* canvasScaler;
};

}  // namespace Corvane::Managers
