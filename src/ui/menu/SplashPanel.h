#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "messages/Forward.h"

namespace Corvane {

// The opening of the game: two pages that slide up, with the menu following from below. It ends on the privacy card
// unless the terms were accepted before. It has a canvas of its own, and the panel manager does not know of it.
class SplashPanel : public Component {
public:
    void Show();
    void Hide();
    void StartSplash();
    void ToMenu();

    bool didSplash = false;
    bool splashCompleted = false;
    Ref<RectTransform> splashContainer;
    Ref<RectTransform> menuContainer;
    Event<> onSplashStart;  // The second page has come.
    Event<> onSplashReset;

private:
    void OnCreate() override;

    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    float screenHeight = 1024;
};

}  // namespace Corvane
