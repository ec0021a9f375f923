#pragma once

#include "engine/canvas/Forward.h"
#include "engine/render/Forward.h"
#include "ui/BackButtonManager.h"
#include "ui/widgets/NavigationButtons.h"

// Small components that screens and the map carry.
namespace Corvane {

// Tells the back key what to do, in every frame in which the canvas of its object is on.
class SetBackState : public Component {
public:
    explicit SetBackState(BackButtonManager::State backState = {}) : state(backState) {}

    BackButtonManager::State state;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Canvas> canvas;
};

// Shows the mesh of its object only while a level is loaded.
class HideInLevelMenu : public Component {
    void OnStart() override;
    void ShowMesh(bool shown) const;
};

// Swaps the picture of its object for the one that suits the store's services.
class ChangeSpriteIfAndroid : public Component {
public:
    SpritePtr replacementSprite;

private:
    void OnStart() override;
};

// Switches all sound off and on. The switches of different screens agree with each other.
class AudioSwitchBtn : public ButtonAction {
public:
    static void SetVolume(bool muted);

    Ref<SceneObject> soundWave;

private:
    void OnStart() override;
    void OnClick() override;
};

// Stops or starts the game clock when its object is clicked, as a button of the interface is.
class PauseGame : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override;

    bool pause = true;
};

}  // namespace Corvane
