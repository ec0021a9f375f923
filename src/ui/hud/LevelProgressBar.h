#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "messages/LevelMessages.h"

namespace Engine {
class ParticleSystem;
}

namespace Corvane {

// The level's progress along the top of the screen, green and sparking while it grows, and the hint under it.
class LevelProgressBar : public Component {
public:
    Ref<ParticleSystem> sparks;  // Drawn on the screen.
    Ref<Image> progressBar;      // Scaled from its left end.
    Ref<Image> progressBarCap;
    Ref<Text> hintText;
    Ref<SceneObject> hintBox;  // Shown while there is a hint.

private:
    void OnStart() override;
    void OnScoreUpdated(const NScoreUpdated& msg);
    void OnTriggerProgressAudio(const NTriggerProgressAudio& msg);
    void ShowProgress(float progress, Color color);
    void FollowCap() const;

    const ColorManager* colors = nullptr;
};

}  // namespace Corvane
