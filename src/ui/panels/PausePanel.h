#pragma once

#include "engine/render/Forward.h"
#include "ui/UIPanel.h"

namespace Corvane {

class MenuButtons;

// The card that introduces a level, and that holds it once it has begun. It stops the game clock; the HUD starts it.
class PausePanel : public UIPanel {
public:
    void Init() override { type = UIPanelType::MENU_PAUSE; }
    void Show() override;

    Ref<Text> levelNumber;
    Ref<Text> levelName;
    Ref<Text> levelDescription;
    Ref<Text> playButtonText;
    Ref<Button> smallPlayButton;
    Ref<MenuButtons> menuButtons;
    Ref<RawImage> screenshot;
    // Gives the picture that the editor took when the play-test began.
    std::function<TexturePtr()> playTestPicture;

private:
    void OnStart() override;
    void ShowTexts() const;
    void ShowButtons(bool begun) const;

    ModuleRefs* modules = nullptr;
    bool hideGameCenter = false;
};

}  // namespace Corvane
