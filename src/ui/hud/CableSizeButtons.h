#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/LevelMessages.h"

namespace Corvane {

class SetCableSizeButton;

// The column of build-size buttons. It shows those that the level has stock for, and is as high as they are.
class CableSizeButtons : public Component {
public:
    void ShowButton(CurrencyType type) { Toggle(type, true); }
    void HideButton(CurrencyType type) { Toggle(type, false); }

    Ref<LayoutGroup> layoutGroup;

private:
    void OnStart() override;
    void OnLevelLoaded(const NLevelLoaded& msg);
    void Toggle(CurrencyType type, bool shown);

    std::vector<SetCableSizeButton*> buttons;
    int activeButtons = 0;
    float buttonHeight = 0;
};

}  // namespace Corvane
