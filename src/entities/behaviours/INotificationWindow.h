#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Color.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Enums.h"

namespace Corvane::Interfaces {

// The look of one kind of window.
struct NotificationSettings {
    EntityNotificationType type{};
    SpritePtr icon{};
    Color color = Color::Clear();
    int localizationKey = 0;  // Of the text that it opens to; 0 for none.
};

// What the rules know of the icon that floats over an entity. The interface's NotificationWindow derives from it.
class INotificationWindow : public Component {
public:
    // Sets the window up for a kind, or switches it to another.
    virtual void Show(const NotificationSettings& settings) = 0;
    // Announces that it is still wanted.
    virtual void ReShow() = 0;
    // Closes it for good, and then calls OnHide.
    virtual void Hide() = 0;

    virtual void SetText(std::string_view text) = 0;
    // Grows the bubble with the text, and shrinks it back to the icon.
    virtual void Open(std::function<void()> onComplete) = 0;
    virtual void Close() = 0;

    IGameEntityBehaviour* owner = nullptr;  // None while it is idle.
    EntityNotificationType notificationType = EntityNotificationType::NONE;
    CanvasScaler* canvasScaler = nullptr;
    std::function<void(INotificationWindow&)> OnHide;
};

}  // namespace Corvane::Interfaces
