/*
 * Builds the notification manager that this panel owns, replacing any earlier one.
 */
#include "ui/notifications/NotificationPanel.h"

#include "engine/canvas/Canvas.h"

namespace Corvane {

void NotificationPanel::Init() {
    notMan.emplace(Object(), windowTemplate, GetComponent<CanvasScaler>());
}

}  // namespace Corvane
