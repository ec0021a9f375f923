#include "ui/menu/PrivacyPanel.h"

#include "framework/Messenger.h"
#include "messages/PrivacyConsent.h"
#include "messages/UIMessages.h"

namespace Corvane {

UIButton::Envelope AcceptPrivacyBtn::CreateMessage(const PointerEventData& pointerData) {
    PrivacyConsent::Store();
    startOnlineServices();
    // In this order, so that the menu does not cover a level that was waiting for the approval.
    return [&pointerData] {
        Messenger::Dispatch(CShowPanel{&pointerData, UIPanelType::MENU});
        Messenger::Dispatch(NPrivacyApproved{});
    };
}

}  // namespace Corvane
