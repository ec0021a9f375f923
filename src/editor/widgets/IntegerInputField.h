#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/TextField.h"
#include "messages/Forward.h"

namespace Corvane {

struct MinMaxRange {
    float rangeStart = 0;
    float rangeEnd = 0;
};

// A text field that always holds a whole number within its range, with buttons for one more and one less.
class IntegerInputField : public TextField {
public:
    // 0 for a text that is no number.
    int Value() const;
    // Raises the event only when that changes the text.
    void SetValue(int value);

    Ref<Button> incrementButton;
    Ref<Button> decrementButton;
    MinMaxRange range;
    Event<int> OnValueChange;

private:
    void OnCreate() override;
    // Whether the text had to change.
    bool ShowClamped(int value);
};

}  // namespace Corvane
