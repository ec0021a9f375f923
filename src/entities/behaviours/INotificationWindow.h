#pragma once

#include "engine/scene/Component.h"
#include "messages/Enums.h"

namespace Corvane::Interfaces {

// What the rules know of the icon that floats over an entity. The interface's NotificationWindow derives from it.
class INotificationWindow : public Component {
public:
    EntityNotificationType notificationType = EntityNotificationType::NONE;
};

}  // namespace Corvane::Interfaces
