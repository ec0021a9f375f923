#include "ui/UIButton.h"

#include "engine/platform/Application.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"

namespace Corvane {

void UIButton::OnPointerClick(PointerEventData& pointerData) {
    // It is a button of the interface, which the right and middle mouse buttons do not press.
    if (!pointerData.IsPrimary() || !Interactable()) return;
    if (const Envelope send = CreateMessage(pointerData)) send();
    Messenger::Dispatch(NGUIButtonClick{});
    pointerData.Use();
}

UIButton::Envelope ShowPanelBtn::CreateMessage(const PointerEventData& pointerData) {
    return [message = CShowPanel{&pointerData, switchToPanel}] { Messenger::Dispatch(message); };
}

UIButton::Envelope OpenUrlBtn::CreateMessage(const PointerEventData& /*pointerData*/) {
    Application::Get().OpenUrl(url);
    return {};
}

}  // namespace Corvane
