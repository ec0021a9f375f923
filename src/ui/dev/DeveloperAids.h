#pragma once

#include "engine/canvas/Forward.h"
#include "engine/render/Forward.h"
#include "ui/widgets/NavigationButtons.h"

// Shortcuts for those who build and test levels. None takes part in normal play.
namespace Corvane {

// Wins the level on the spot. Outside a development build it takes itself off the screen.
class BtnCheat : public ButtonAction {
    void OnStart() override;
    void OnClick() override;
};

// Points a text box at `btn` when that is clicked, and at `rectTransform` at once.
class TextboxTester : public Component {
public:
    Ref<Button> btn;
    Ref<RectTransform> rectTransform;

private:
    void OnStart() override;
};

// Fakes progress and moves the camera on the level map.
class NodeMapDebugger : public Component {
public:
    static void CompleteLevel(const std::string& levelName, int stars);
    static void EnterPanel();
    void MoveIntoFocus() const;

    Ref<Camera> cam;
    Vec3 focusTarget;
};

// These only carry a note in a scene.
struct LoadDebugLevel : Component {};

struct LoadLevelOnStart : Component {
    std::string level;
};

struct TextureContainer : Component {
    TexturePtr texture;
};

}  // namespace Corvane
