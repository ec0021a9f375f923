/*
 * Fills a toolbar tile through its named children and attaches pointer callbacks to it.
 */
#include "editor/widgets/ToolbarButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Corvane {

EventTrigger::Entry UIUtils::CreateTrigger(EventTriggerType type, std::function<void()> callback) {
    // Drops the pointer data, so that callers can pass a callback without parameters.
    return {type, [callback = std::move(callback)](PointerEventData&) { callback(); }};
}

void ToolbarButton::SetIcon(SpritePtr sprite) const {
    Object().Find("Icon")->GetComponent<Image>()->sprite = std::move(sprite);
}

void ToolbarButton::SetLabel(const std::string& text) const {
    Object().Find("Label")->GetComponent<Text>()->SetText(text);
}

void ToolbarButton::AddTrigger(EventTrigger::Entry entry) const {
    // The first entry creates the component; later ones join it.
    Object().GetOrAddComponent<EventTrigger>().triggers.push_back(std::move(entry));
}

}  // namespace Corvane
