#pragma once

#include "ui/UIPanel.h"

namespace Corvane {

// The HUD. It stays under every other panel until its level is unloaded, and starts the game clock when it is current.
class DefaultPanel : public UIPanel {
public:
    void Focus() override;
    void Hide() override {}
    void NewHide() { UIPanel::Hide(); }

private:
    void OnCreate() override;
};

}  // namespace Corvane
