#pragma once

#include "engine/canvas/EventTrigger.h"
#include "engine/render/Forward.h"
#include "messages/EntityType.h"
#include "messages/Forward.h"

namespace Corvane {

struct UIUtils {
    static EventTrigger::Entry CreateTrigger(EventTriggerType type, std::function<void()> callback);
};

// A tile of the editor's toolbar, from which one type of entity is dragged. It has the children "Icon" and "Label".
class ToolbarButton : public Component {
public:
    void SetIcon(SpritePtr sprite) const;
    void SetLabel(const std::string& text) const;
    void AddTrigger(EventTrigger::Entry entry) const;

    EntityType type{};
};

}  // namespace Corvane
