/*
 * Corrects typed or stepped text to a whole number in range and reports the result.
 */
#include "editor/widgets/IntegerInputField.h"

#include <charconv>

namespace Corvane {

void IntegerInputField::OnCreate() {
    onValueChanged.Add(this, [this](const std::string&) {
        ShowClamped(Value());
        OnValueChange(Value());
    });
    if (incrementButton) incrementButton->onClick.Add(this, [this] { SetValue(Value() + 1); });
    if (decrementButton) decrementButton->onClick.Add(this, [this] { SetValue(Value() - 1); });
}

int IntegerInputField::Value() const {
    const char* end = GetText().data() + GetText().size();
    int value = 0;
    // The whole text has to be digits, after an optional minus: "12a" gives 0, not 12. An empty
    // text or a number too large for an int leaves the 0 in place.
    return std::from_chars(GetText().data(), end, value).ptr == end ? value : 0;
}

void IntegerInputField::SetValue(int value) {
    if (ShowClamped(value)) OnValueChange(Value());
}

bool IntegerInputField::ShowClamped(int value) {
    const float clamped = Clamp(static_cast<float>(value), range.rangeStart, range.rangeEnd);
    const std::string digits = std::to_string(TruncateToInt(clamped));
    if (digits == GetText()) return false;
    // Without a notice, since the onValueChanged handler calls this method and would be entered
    // again.
    SetTextWithoutNotify(digits);
    return true;
}

}  // namespace Corvane
