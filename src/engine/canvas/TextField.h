#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/Event.h"

namespace Engine {

// A short line of text that takes the keyboard while it is selected. The first character typed replaces the old text.
class TextField : public Control, public DeselectHandler {
public:
    const std::string& GetText() const { return text; }
    // Raises the event when the text changes, as typing does.
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);
    bool IsFocused() const { return focused; }

    void OnSelect(EventData& data) override;
    void OnDeselect(EventData& data) override;

    Ref<Text> label;
    Ref<RectTransform> caret;  // A child of the label: it blinks behind the text, or lies over what will be replaced.
    std::size_t characterLimit = 64;
    bool digitsOnly = false;

    Event<const std::string&> onValueChanged;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void TakeKeys();
    void Type(std::string_view character);
    void ShowCaret();

    std::string text;
    bool focused = false;
    bool replacesAll = false;
};

}  // namespace Engine
