/*
 * Edits a string from the keyboard while focused, and mirrors it in the label. Selection sets the
 * focus, and each late update then takes the keys before it redraws the caret. One rectangle
 * serves as both blinking caret and steady mark, depending on replacesAll.
 */
#include "engine/canvas/TextField.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Engine {
namespace {

constexpr float caretWidth = 2;
constexpr float markAlpha = 0.35f;
constexpr float blinkSeconds = 1;

}  // namespace

void TextField::SetText(std::string_view newText) {
    if (text == newText) return;
    SetTextWithoutNotify(newText);
    onValueChanged(std::string(text));  // A copy, for a listener may correct the text.
}

void TextField::SetTextWithoutNotify(std::string_view newText) {
    text = newText;
    if (label) label->SetText(text);
}

void TextField::OnSelect(EventData& /*data*/) {
    focused = IsUsable();
    replacesAll = !text.empty();
    ShowCaret();
}

void TextField::OnDeselect(EventData& /*data*/) {
    focused = false;
    ShowCaret();
}

void TextField::OnStart() {
    if (label) label->SetText(text);
    ShowCaret();
}

void TextField::OnLateUpdate() {
    if (!focused) return;
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    const bool hidden = !canvas || !canvas->IsShown();
    if (!hidden) TakeKeys();
    ShowCaret();
    // Comes after TakeKeys, so characters typed in the same frame as Enter still count.
    if (hidden || Input::KeyDown(Key::Enter)) EventSystem::SetSelected(nullptr);
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Only a field that had the focus clears the selection, so disabling another one leaves it
    // alone.
    if (!std::exchange(focused, false)) return;
    EventSystem::SetSelected(nullptr);
    ShowCaret();
}

void TextField::TakeKeys() {
    if (Input::KeyDown(Key::Backspace) || Input::KeyDown(Key::Delete)) {
        SetText(std::exchange(replacesAll, false) ? "" : std::string(Utf8::WithoutLastCharacter(text)));
    }
    if (Input::KeyDown(Key::Right) || Input::KeyDown(Key::End)) replacesAll = false;

    const std::string_view typed = Input::TypedText();
    for (std::size_t end = 0; end < typed.size();) {
        const std::size_t start = end;
        const char32_t character = Utf8::Next(typed, end);
        // Without digitsOnly, control characters below the space are still dropped.
        const bool allowed = digitsOnly ? character >= '0' && character <= '9' : character >= ' ';
        if (allowed) Type(typed.substr(start, end - start));
    }
}

void TextField::Type(std::string_view character) {
    const std::string kept = std::exchange(replacesAll, false) ? "" : text;
    // Counts characters, not bytes, and only those that are kept, so a full field that is about to
    // be replaced still accepts typing.
    if (Utf8::CountCharacters(kept) < characterLimit) SetText(kept + std::string(character));
}

void TextField::ShowCaret() {
    if (!caret || !label) return;
    caret->Object().SetActive(focused && (replacesAll || Repeat(Time::Now(), blinkSeconds) < blinkSeconds / 2));
    if (!focused) return;

    const float alignment = label->Style().alignment.x;
    const float width = label->Extent().x;
    caret->SetAnchors({alignment, 0.5f});
    caret->SetPivot(Anchor::right);
    caret->SetSizeDelta({replacesAll ? width + 2 * caretWidth : caretWidth, label->ShownSize() * Fonts::lineHeight});
    // The anchor sits at the text's alignment and the pivot at the caret's right edge. Centred
    // text 100 wide gives 50 + 2 = 52: the caret covers 50 to 52, and the mark, 104 wide, covers
    // -52 to 52.
    caret->SetAnchoredPosition({width * (1 - alignment) + caretWidth, 0});
    if (Graphic* graphic = caret->parts.graphic) graphic->color.a = replacesAll ? markAlpha : 1;
}

}  // namespace Engine
