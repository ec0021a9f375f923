/*
 * Passes on the cell, mode and entity stored in the button when the tap comes, unless clicks are
 * being ignored.
 */
#include "entities/construction/CableConnector.h"

#include "framework/Messenger.h"
#include "messages/EntityMessages.h"
#include "messages/GameFlags.h"

namespace Corvane::Helpers {

void CableConnector::OnPointerClick(PointerEventData&) {
    if (!GameFlags::IgnoreClick()) Messenger::Dispatch(CConnectCable{.coord = coord, .mode = mode, .entity = entity});
}

}  // namespace Corvane::Helpers
