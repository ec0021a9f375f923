#pragma once

#include "level/notifications/NotificationManager.h"
#include "ui/UIPanel.h"

#include <optional>

namespace Corvane {

// The layer of the windows over entities. It stays up whichever panel is current.
class NotificationPanel : public UIPanel {
public:
    void Init() override;
    void Hide() override {}

    Template windowTemplate;

private:
    std::optional<NotificationManager> notMan;
};

}  // namespace Corvane
