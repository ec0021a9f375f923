#include "ui/UIButton.h"

#include "engine/platform/Application.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"

namespace Corvane {

void UIButton::OnPointerClick(PointerEventData& pointerData) {
    if (!Interactable()) return;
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
