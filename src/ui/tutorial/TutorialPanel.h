#pragma once

#include "framework/Messenger.h"
#include "messages/LevelMessages.h"
#include "ui/UIPanel.h"

namespace Corvane::UI {

// Holds the text box and the hands. It is shown for as long as a level is loaded, whatever other screens come and go.
class TutorialPanel final : public UIPanel {
public:
    void Hide() override {}

private:
    void OnCreate() override {
        Messenger::AddListener<NLevelUnloading>(this, [this](const NLevelUnloading&) { UIPanel::Hide(); });
        Messenger::AddListener<NLevelLoading>(this, [this](const NLevelLoading&) { Show(); });
        UIPanel::Hide();
    }
};

}  // namespace Corvane::UI
